/*
 * Moves whole files between disk and memory in binary mode, so no line ending is translated, and
 * keeps nothing between calls.
 */
#include "engine/core/FileBytes.h"

#include <fstream>
#include <stdexcept>

namespace Orvane {

std::string ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const std::uintmax_t size = std::filesystem::file_size(file);
    if (size > maxBytes) throw std::runtime_error("Cannot read " + file.string() + ": it is too large");
    std::string bytes(size, '\0');
    // Also fails if the file has become shorter since its size was taken.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("Cannot read " + file.string());
    return bytes;
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Flushes inside the test, because a stream's destructor would not report a failed write.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace Orvane
