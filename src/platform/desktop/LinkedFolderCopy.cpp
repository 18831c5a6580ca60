#include "platform/desktop/LinkedFolderCopy.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FileCalls.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;
namespace {

/// What a copy may take, far more than a player's records: a link to a larger tree, such as a home folder or the whole
/// disk, is no record folder, and is left as it is.
struct CopyBudget {
    std::uintmax_t bytes = std::uintmax_t{256} << 20;
    std::size_t entries = 4096;
    int depth = 8;
};

[[noreturn]] void ThrowUnusableLink(const fs::path& path, std::string_view why) {
    throw FileError(fmt::format("Cannot use {}, a link to a folder elsewhere: {}", path.string(), why),
                    FileProblem::UnusableLink);
}

/// What the link leads to cannot be read: the link is what the game cannot use, whatever the reason.
[[noreturn]] void ThrowUnreadable(const fs::path& path) {
    throw FileError(fmt::format("Cannot read {}, behind a link: {}", path.string(), std::strerror(errno)),
                    FileProblem::UnusableLink);
}

FileError TooMuchToCopy(const fs::path& path) {
    return FileError(
        fmt::format("Cannot keep a copy of what {} leads to: it holds far more than a player's records", path.string()),
        FileProblem::UnusableLink);
}

/// Opens `name` in the open `from`, which lies behind a link, to be read.
FileDescriptor OpenBehind(const FileDescriptor& from, const fs::path& name, int flags, const fs::path& path) {
    try {
        return {from, name, flags, path};
    } catch (const FileError&) {
        ThrowUnreadable(path);
    }
}

/// The names in the open folder `from`, from the first: a copy of the descriptor shares its place in the listing, which
/// an earlier pass may have left at the end.
FolderEntries ListFromStart(const FileDescriptor& from, const fs::path& path) {
    const int listed = dup(from.Get());
    if (listed < 0) ThrowUnreadable(path);
    if (lseek(listed, 0, SEEK_SET) < 0) {
        const int error = errno;
        close(listed);
        errno = error;
        ThrowUnreadable(path);
    }
    return FolderEntries(listed, path);
}

/// Counts what the open folder `from` holds against `budget`, as CopyFolder takes it, without reading or writing a
/// file: a tree far larger than a player's records, such as a home folder, is found in a moment, before a single file
/// has been copied (and synced) for it.
void Measure(const FileDescriptor& from, const fs::path& path, CopyBudget& budget) {
    FolderEntries entries = ListFromStart(from, path);
    errno = 0;
    while (const std::optional<std::string> next = entries.Next()) {
        const std::string& name = *next;
        if (budget.entries-- == 0) throw TooMuchToCopy(path);
        struct stat status{};
        if (fstatat(from.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode)) {
            if (budget.depth == 0) throw TooMuchToCopy(path);
            --budget.depth;
            Measure(OpenBehind(from, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, path / name), path / name, budget);
            ++budget.depth;
        } else if (fstatat(from.Get(), name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode)) {
            if (static_cast<std::uintmax_t>(status.st_size) > budget.bytes) throw TooMuchToCopy(path);
            budget.bytes -= status.st_size;
        }
    }
}

/// Copies into the empty open folder `to` what the open folder `from` holds as a read finds it: its files, through
/// links too, and the folders in it that are not links. Pipes, devices and whatever else a read would not take are
/// left behind.
void CopyFolder(const FileDescriptor& from, const FileDescriptor& to, const fs::path& path, bool sync,
                CopyBudget& budget) {
    FolderEntries entries = ListFromStart(from, path);
    errno = 0;
    while (const std::optional<std::string> next = entries.Next()) {
        const std::string& name = *next;
        const fs::path each = path / name;
        if (budget.entries-- == 0) throw TooMuchToCopy(path);
        struct stat status{};
        if (fstatat(from.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode)) {
            struct stat copy{};
            if (fstat(to.Get(), &copy) == 0 && copy.st_dev == status.st_dev && copy.st_ino == status.st_ino)
                continue;  // The copy itself, where the link led to the folder that holds it.
            if (budget.depth == 0) throw TooMuchToCopy(path);
            if (mkdirat(to.Get(), name.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0) ThrowFileError("create", each);
            --budget.depth;
            CopyFolder(OpenBehind(from, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, each),
                       FileDescriptor(to, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, each), each, sync, budget);
            ++budget.depth;
            continue;
        }
        // Only what is a file through its links is opened, and without blocking or taking a terminal, so that a pipe
        // or a device put there since can neither hold the copy up nor act.
        std::optional<FileDescriptor> source;
        if (fstatat(from.Get(), name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode)) {
            try {
                source.emplace(from, name, O_RDONLY | O_NONBLOCK | O_NOCTTY, each);
            } catch (const FileError&) {
                Log::Exception();
            }
        }
        if (!source || fstat(source->Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            Log::Warning(fmt::format("Leaving {} behind: it is not a file that the game could read", each.string()));
            continue;
        }
        const FileDescriptor target(to, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, each);
        std::array<char, 1 << 16> buffer;
        while (const ssize_t count = read(source->Get(), buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) ThrowUnreadable(each);
            if (count <= 0) continue;
            if (static_cast<std::uintmax_t>(count) > budget.bytes) throw TooMuchToCopy(path);
            budget.bytes -= count;
            WriteAll(target, std::string_view(buffer.data(), count), each);
        }
        if (sync && fsync(target.Get()) != 0) ThrowFileError("write", each);
    }
    if (sync && fsync(to.Get()) != 0) ThrowFileError("write", path);
}

/// Makes "<name>.unfinished" in the open `folder` a copy of the open `source`, on a thread of the copy's own. What a
/// crash or a failure left under that name is removed first, and so is what a failure leaves.
void CopyBeside(const FileDescriptor& folder, const FileDescriptor& source, const fs::path& name, const fs::path& path,
                bool sync) {
    const fs::path made = UnfinishedOf(name), madePath = UnfinishedOf(path);
    RemoveTree(folder.Get(), made, madePath);
    if (mkdirat(folder.Get(), made.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0) ThrowFileError("create", madePath);
    try {
        // The copy counts again as it goes, since the tree may change under it.
        CopyBudget measured, budget;
        Measure(source, path, measured);
        CopyFolder(source, FileDescriptor(folder, made, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, madePath), path, sync,
                   budget);
    } catch (const FileError& error) {
        try {
            RemoveTree(folder.Get(), made, madePath);
        } catch (const FileError&) {
            Log::Exception();
        }
        // A full disk or a protected data folder is told as what it is; what else stops the copy lies behind the link.
        if (error.Problem() != FileProblem::Other) throw;
        ThrowUnusableLink(path, error.what());
    }
}

}  // namespace

LinkedFolderCopy::~LinkedFolderCopy() {
    if (_copy) _copy->done.wait();
}

LinkedFolderCopy::Identity LinkedFolderCopy::IdentityOf(const FileDescriptor& folder, const fs::path& name,
                                                        const fs::path& path) {
    Identity identity;
    struct stat status{};
    if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) ThrowFileError("open", path);
    identity.linkDevice = status.st_dev;
    identity.linkInode = status.st_ino;
    std::array<char, 4096> target{};
    const ssize_t length = readlinkat(folder.Get(), name.c_str(), target.data(), target.size());
    if (length < 0) ThrowFileError("open", path);
    identity.target.assign(target.data(), length);
    // A disk that is not there may be plugged in by the next write: this costs no copy, so it is asked each time.
    struct statx behind{};
    if (statx(folder.Get(), name.c_str(), 0, STATX_INO | STATX_BTIME, &behind) != 0)
        ThrowUnusableLink(path, std::strerror(errno));
    identity.folderDevice = makedev(behind.stx_dev_major, behind.stx_dev_minor);
    identity.folderInode = behind.stx_ino;
    // A number is soon given again to a new folder where one was removed, but its birth is its own.
    if ((behind.stx_mask & STATX_BTIME) != 0)
        identity.folderBorn = std::int64_t{behind.stx_btime.tv_sec} * 1'000'000'000 + behind.stx_btime.tv_nsec;
    return identity;
}

bool LinkedFolderCopy::Prepare(const FileDescriptor& folder, const fs::path& name, const fs::path& path, bool wait) {
    const Identity identity = IdentityOf(folder, name, path);
    if (const auto found = _unusable.find(path); found != _unusable.end()) {
        if (found->second.identity == identity) throw FileError(found->second.why, FileProblem::UnusableLink);
        _unusable.erase(found);  // Another link, or one to another folder: it is judged afresh.
    }
    for (;;) {
        Copy& running = _copy ? *_copy : Begin(folder, name, path, identity);
        if (!wait && running.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Copy copy = std::move(running);
        _copy.reset();
        // A copy of another link, or of this one before it changed, is of no use here; the next copy removes it.
        const bool ours = copy.path == path && copy.identity == identity;
        try {
            copy.done.get();
            if (ours) return true;
        } catch (const FileError& error) {
            if (error.Problem() == FileProblem::UnusableLink)
                _unusable.insert_or_assign(copy.path, Verdict{.identity = copy.identity, .why = error.what()});
            if (ours) throw;
            Log::Exception();
        }
    }
}

LinkedFolderCopy::Copy& LinkedFolderCopy::Begin(const FileDescriptor& folder, const fs::path& name,
                                                const fs::path& path, const Identity& identity) {
    // A folder that the game may not read, such as another user's, is as much out of reach as one that is gone.
    std::optional<FileDescriptor> source;
    try {
        source.emplace(folder, name, O_RDONLY | O_DIRECTORY, path);
    } catch (const FileError& error) {
        ThrowUnusableLink(path, error.what());
    }
    Log::Warning(fmt::format("{} is a link to a folder: the game makes a copy of what it holds to keep in its place",
                             path.string()));
    return _copy.emplace(
        Copy{.path = path,
             .identity = identity,
             .done = std::async(std::launch::async,
                                [place = FileDescriptor(folder, ".", O_RDONLY | O_DIRECTORY, path.parent_path()),
                                 source = std::move(*source), name, path,
                                 sync = _syncWrites] { CopyBeside(place, source, name, path, sync); })});
}

}  // namespace Orvane::Platform
