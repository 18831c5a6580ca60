#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Orvane::Platform {

class FileDescriptor;

/// Copies of the folders that links below the data folder lead to, made so that a folder of the game's own can take a
/// link's place. A copy may take long, so it is made on a thread of its own, one at a time, while the game goes on. A
/// link found unusable is remembered for as long as it stays the same link, so that it costs no second copy.
class LinkedFolderCopy {
public:
    explicit LinkedFolderCopy(bool syncWrites) : _syncWrites(syncWrites) {}
    /// Waits for a copy under way: it is bounded, and what it leaves is removed by the next.
    ~LinkedFolderCopy();
    LinkedFolderCopy(const LinkedFolderCopy&) = delete;
    LinkedFolderCopy& operator=(const LinkedFolderCopy&) = delete;

    /// Makes "<name>.unfinished" in the open `folder` a whole copy of what the link `name`, whose whole name is `path`,
    /// leads to as it stands now: its files, and its folders that are not links. Nothing is written where it leads.
    /// With `wait` false it answers false at once while a copy is under way (beginning it when none is), and true once
    /// the copy is whole. Throws FileError: UnusableLink for a link to a folder that the game cannot use (not there,
    /// not readable, far larger than a player's records), at once and touching nothing for one that was found so
    /// before and has not changed since; NoSpace or NotPermitted where the copy cannot be written.
    bool Prepare(const FileDescriptor& folder, const std::filesystem::path& name, const std::filesystem::path& path,
                 bool wait);

private:
    /// What makes a link the one it is, and the folder that it leads to.
    struct Identity {
        dev_t linkDevice = 0;
        ino_t linkInode = 0;
        std::string target;
        dev_t folderDevice = 0;
        ino_t folderInode = 0;
        /// In nanoseconds, where the file system tells it.
        std::int64_t folderBorn = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Copy {
        std::filesystem::path path;
        Identity identity;
        std::future<void> done;
    };
    struct Verdict {
        Identity identity;
        std::string why;
    };

    static Identity IdentityOf(const FileDescriptor& folder, const std::filesystem::path& name,
                               const std::filesystem::path& path);
    /// Starts the copy of `path`, and answers it.
    Copy& Begin(const FileDescriptor& folder, const std::filesystem::path& name, const std::filesystem::path& path,
                const Identity& identity);

    bool _syncWrites;
    std::optional<Copy> _copy;
    /// Links whose copy was given up, by their whole names.
    std::map<std::filesystem::path, Verdict> _unusable;
};

}  // namespace Orvane::Platform
