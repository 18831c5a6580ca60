/*
 * Wraps the POSIX file calls that need care with partial results, errors and ownership of
 * descriptors. Failures become FileError, with ProblemOf sorting the system's code into what the
 * player can be told. FolderEntries reads a folder through a descriptor that it owns, and
 * RemoveTree uses it to descend.
 */
#include "platform/desktop/FileCalls.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/desktop/DesktopFiles.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;

fs::path UnfinishedOf(const fs::path& file) {
    // Appends rather than replacing the extension: `save.json` gives `save.json.unfinished`, in
    // the same folder.
    return fs::path(file) += ".unfinished";
}

FileProblem ProblemOf(std::error_code error) {
    using enum std::errc;
    // A file past the size that the system allows the game is as a full disk to the player.
    if (error == no_space_on_device || error.value() == EDQUOT || error == file_too_large) return FileProblem::NoSpace;
    if (error == permission_denied || error == operation_not_permitted || error == read_only_file_system)
        return FileProblem::NotPermitted;
    return FileProblem::Other;
}

void ThrowFileError(std::string_view action, const fs::path& path, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()), ProblemOf(error));
}

void WriteAll(const FileDescriptor& file, std::string_view bytes, const fs::path& path) {
    // One write may take only part: if 4 of 10 bytes go out, the next round sends the other 6. A
    // call interrupted by a signal is tried again.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowFileError("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

FolderEntries::FolderEntries(int descriptor, const fs::path& path)
    : _entries(descriptor < 0 ? nullptr : fdopendir(descriptor)) {
    if (_entries) return;
    // This object owns the descriptor from the call on, so it must close it when no stream took it
    // over; otherwise closedir does so.
    if (descriptor >= 0) close(descriptor);
    ThrowFileError("read", path);
}

FolderEntries::~FolderEntries() {
    closedir(_entries);
}

int FolderEntries::Folder() const {
    // Still owned by the stream: callers must not close it or keep it beyond this object.
    return dirfd(_entries);
}

std::optional<std::string> FolderEntries::Next() {
    // The name is copied out, because the next readdir may overwrite the entry.
    while (const dirent* entry = readdir(_entries))
        if (const std::string_view name = entry->d_name; name != "." && name != "..") return std::string(name);
    return std::nullopt;
}

void RemoveTree(int folder, const fs::path& name, const fs::path& path) {
    // Unlinking first removes files and symbolic links themselves, never a link's target. A name
    // already gone counts as removed.
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return;
    // These two codes are how unlink refuses a folder, so only they lead on to the descent.
    if (errno != EISDIR && errno != EPERM) ThrowFileError("remove", path);
    {
        // Opened relative to its parent's descriptor, and O_NOFOLLOW refuses a link put in the
        // folder's place. `path` serves only the error messages.
        FolderEntries entries(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), path);
        while (const std::optional<std::string> each = entries.Next())
            RemoveTree(entries.Folder(), *each, path / *each);
    }
    // Works only on an empty folder, so it comes after the entries. The block above has closed the
    // folder by then.
    if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0) ThrowFileError("remove", path);
}

}  // namespace Orvane::Platform
