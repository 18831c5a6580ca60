#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

// Whole files, for tools and for reading on any thread. What the game keeps is written through Platform::IFiles.
// Failures throw a std::runtime_error that names the file.

namespace Orvane {

/// Throws also for a file of more than `maxBytes`.
std::string ReadFileBytes(const std::filesystem::path& file,
                          std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
/// Also creates the file's folders.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Orvane
