#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files, for tools and for reading on any thread. What the game keeps is written through Platform::IFiles.
// Failures throw a std::runtime_error that names the file.

namespace Orvane {

std::string ReadFileBytes(const std::filesystem::path& file);
/// Also creates the file's folders.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Orvane
