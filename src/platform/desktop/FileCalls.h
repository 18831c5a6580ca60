#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <dirent.h>

#include "platform/Files.h"

namespace Orvane::Platform {

class FileDescriptor;

/// The name beside `file` that a write fills before it takes the file's name, and that a listing never shows.
std::filesystem::path UnfinishedOf(const std::filesystem::path& file);

/// What `error` tells the player to do about it.
FileProblem ProblemOf(std::error_code error);

/// Throws the FileError for `action` (as "Cannot {action} {path}") failing on `path` with `error`, errno by default.
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path,
                                 std::error_code error = {errno, std::generic_category()});

/// Writes all of `bytes` to the open `file`, named `path`.
void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::filesystem::path& path);

/// The names in a folder, read through the open `descriptor` of it, which they own.
class FolderEntries {
public:
    /// Throws FileError, as a failure to read `path`.
    FolderEntries(int descriptor, const std::filesystem::path& path);
    ~FolderEntries();
    FolderEntries(const FolderEntries&) = delete;
    FolderEntries& operator=(const FolderEntries&) = delete;

    int Folder() const;
    /// The next name, past "." and "..", or nothing at the end.
    std::optional<std::string> Next();

private:
    DIR* _entries;
};

/// Removes `name` in the open `folder`, with all that it holds when it is a folder. No link is followed.
void RemoveTree(int folder, const std::filesystem::path& name, const std::filesystem::path& path);

}  // namespace Orvane::Platform
