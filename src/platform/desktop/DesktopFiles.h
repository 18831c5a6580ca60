#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "platform/Files.h"
#include "platform/desktop/LinkedFolderCopy.h"

namespace Orvane {
class Json;
}

namespace Orvane::Platform {

class Switchboard;

/// An open file, closed with this object.
class FileDescriptor {
public:
    /// Throws FileError.
    FileDescriptor(const std::filesystem::path& path, int flags);
    /// Opens `name` in the open `folder`; `path` is its whole name, for the error. Throws FileError.
    FileDescriptor(const FileDescriptor& folder, const std::filesystem::path& name, int flags,
                   const std::filesystem::path& path);
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// The local disk. It locks the data folder for as long as it lives; the system lets go of that after a crash. Files
/// that are written together are listed in a journal before they are put in place, so that a start after a crash can
/// finish. A write follows no link below the data folder, so that a link planted there leads nothing out of it. Should
/// the data folder be removed while the game runs, the next write makes it again, locks it again and puts the files
/// back that are kept in place, unless another game has taken it meanwhile.
class DesktopFiles final : public IFiles {
public:
    DesktopFiles(const std::filesystem::path& dataFolder, bool syncWrites, const Switchboard& switches);

    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    bool FileExists(const std::filesystem::path& file) const override;
    bool FolderExists(const std::filesystem::path& folder) const override;
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;
    std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder) const override;
    std::string Read(const std::filesystem::path& file, std::size_t maxBytes) const override;
    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    void WriteTogether(std::span<const FileContent> files) override;
    void Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& file) override;
    bool PrepareToWrite(const std::filesystem::path& folder) override;

    /// Whether the data folder, removed while the game ran, has been left to another game that made it again. Any
    /// thread may ask.
    bool IsLeftToAnotherGame() const { return _takenByAnotherGame; }

    /// A file that must be there whenever the records are, such as the identity that names them: if it is missing
    /// when the data folder has to be made again, it is written with this content. A later call for the same file
    /// replaces the content.
    void KeepInPlace(FileContent file);

private:
    /// Locks the folder itself, which removing a file cannot undo, and "lock" in it, which games before held. Something
    /// else than a file in that place is set aside. Throws DataFolderInUse, or FileError, and then holds no lock at
    /// all.
    void Lock();
    /// Makes the data folder again and locks it when it is no longer the one that is locked: removed, or replaced.
    /// A folder that another game holds, or that holds another game's identity (made again by a game that has quit
    /// since), is left to it: from then on every write fails, until the game quits.
    void ComeBackIfGone();
    /// Whether each file kept in place is missing or holds what it is to hold.
    bool HoldsWhatIsKeptInPlace() const;
    void CheckWritable(const std::filesystem::path& file) const;
    /// The folder that `file` is to be written in, as ReachFolder finds it. A copy that a link on the way needs is
    /// waited for only while no frame is shown (FrameLoop::AreFramesShown); meanwhile the write fails.
    FileDescriptor OpenFolderOf(const std::filesystem::path& file) const;
    /// `folder`, made where it is missing. Below the data folder no link is followed: whatever stands on the way in a
    /// folder's place, a link, a file, a pipe or a device, is set aside, and a folder made there with all that a link
    /// to a folder led to, since reads went through it. A link to a folder that the game cannot use (not there, out of
    /// reach, far larger than records) fails as UnusableLink. Nothing, when a copy for a link is being made and `wait`
    /// is false.
    std::optional<FileDescriptor> ReachFolder(const std::filesystem::path& folder, bool wait) const;
    /// Writes `bytes` beside `file` in its open `folder`, under the name that List never shows. Whatever had that
    /// name, a file cut off by a crash or a link, is dropped first: only a file made here is written.
    void WriteBeside(const FileDescriptor& folder, const std::filesystem::path& file, std::string_view bytes) const;
    /// Puts in place the files that the journal lists and that are still beside their names, then drops the journal.
    /// A listed name that leaves the data folder is refused, and one that is no longer a file's is given up: either is
    /// logged, and its new content dropped, so that one bad name cannot hold every later save up. Answers how many
    /// listed files were refused or given up.
    std::size_t Commit();
    /// The name of `file` in the journal: relative to the data folder. Throws FileError for one outside it.
    std::string JournalNameOf(const std::filesystem::path& file) const;
    /// The file that a journal line names, or nothing when it leaves the data folder. Journals from before the names
    /// were relative hold absolute ones.
    std::optional<std::filesystem::path> JournalFileOf(std::string_view line) const;

    std::filesystem::path _dataFolder;
    std::optional<FileDescriptor> _folderLock;
    std::optional<FileDescriptor> _fileLock;
    std::vector<FileContent> _keptInPlace;
    std::atomic<bool> _takenByAnotherGame = false;
    bool _syncWrites;
    const Switchboard& _switches;
    /// The copies and verdicts of links on the way, which reads leave alone.
    mutable LinkedFolderCopy _linkedFolders;
};

/// The whole of `file`, through links, when it is a plain file of at most `maxBytes`: a pipe or a device is refused
/// without being waited on or read. For what is read before DesktopFiles may open the data folder. Throws FileError,
/// or FileTooLarge.
std::string ReadPlainFile(const std::filesystem::path& file, std::size_t maxBytes);

/// Hands the JSON in `file` to `read`, if the file exists. One that cannot be read, holds more than `maxBytes`, or that
/// `read` rejects by throwing, is set aside as "<name>.damaged", so that the game starts and nothing is overwritten.
void LoadOrSetAside(IFiles& files, const std::filesystem::path& file, std::size_t maxBytes,
                    const std::function<void(const Json&)>& read);

}  // namespace Orvane::Platform
