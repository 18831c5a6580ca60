#include "platform/desktop/DesktopFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileCalls.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view UnfinishedExtension = ".unfinished";
constexpr std::string_view JournalName = "commit.journal";
/// A line for each file of one save, and a save holds a few dozen at most.
constexpr std::size_t JournalBytes = 64 << 10;
/// The whole of the open `source`, named `file`, of at most `maxBytes`; throws FileTooLarge for more.
std::string ReadWithin(const FileDescriptor& source, const fs::path& file, std::size_t maxBytes);

fs::path MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowFileError("create", folder, error);
    return folder;
}

/// Without "." and "..", and without a trailing separator, so that names inside it compare as they should. ".." goes
/// up from where a link leads, as the system takes it; the folder itself keeps its name, link or not.
fs::path Normal(const fs::path& folder) {
    const fs::path whole = folder.has_filename() ? folder : folder.parent_path();
    const fs::path name = whole.filename();
    const bool named = !name.empty() && name != "." && name != "..";
    std::error_code error;
    const fs::path normal = named ? fs::canonical(whole.parent_path(), error) / name : fs::canonical(whole, error);
    if (error) ThrowFileError("open", folder, error);
    return normal;
}

/// A name in the open `folder` for setting `name` aside that nothing has yet: "<name>.damaged", or "-2" and so on after
/// it, since what was set aside before may be of any kind.
fs::path AsideName(int folder, const fs::path& name) {
    struct stat status{};
    fs::path aside = fs::path(name) += ".damaged";
    for (int count = 2; fstatat(folder, aside.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0; ++count)
        aside = fs::path(name) += fmt::format(".damaged-{}", count);
    return aside;
}

/// Makes a file in the open `folder`, named `path`, and removes it: a folder that takes no new file still opens those
/// that are there, the lock among them, and the game would start only to lose what is played. Under a name that List
/// never shows, should a crash leave it; whatever else has that name is removed first.
void ProveWritable(const FileDescriptor& folder, const fs::path& path) {
    const fs::path probe = UnfinishedOf(path / "lock");
    const fs::path name = probe.filename();
    RemoveTree(folder.Get(), name, probe);
    const FileDescriptor made(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, probe);
    if (unlinkat(folder.Get(), name.c_str(), 0) != 0) ThrowFileError("remove", probe);
}

/// Puts a real folder in the place of `name` in the open `folder`, where something else stands: a file, a pipe, a
/// device or a link. What stood there is set aside. A link to a folder, such as one that the player made after moving
/// the folder to another disk, is replaced by a copy of what it led to (LinkedFolderCopy), since that is what the game
/// has read and shown: the game writes nothing through it, and loses nothing that was there. A link that leads nowhere
/// is left as it is, and the write fails: the disk it leads to may be back at the next start. Answers false, with
/// nothing changed, while the copy is being made and `wait` is false.
bool PutFolderInPlace(const FileDescriptor& folder, const fs::path& name, const fs::path& path, bool sync,
                      LinkedFolderCopy& linked, bool wait) {
    struct stat status{};
    const bool link = fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
    const bool behind = link && (fstatat(folder.Get(), name.c_str(), &status, 0) != 0 || S_ISDIR(status.st_mode));
    const fs::path made = UnfinishedOf(name);
    if (behind) {
        if (!linked.Prepare(folder, name, path, wait)) return false;
    } else {
        // A copy that a crash cut short is of no use; the link it was made from is still in place.
        RemoveTree(folder.Get(), made, UnfinishedOf(path));
        if (mkdirat(folder.Get(), made.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0)
            ThrowFileError("create", UnfinishedOf(path));
    }
    bool keepMade = false;
    const ScopeExit tidy([&] {
        try {
            if (!keepMade) RemoveTree(folder.Get(), made, UnfinishedOf(path));
        } catch (const FileError&) {
            Log::Exception();
        }
    });
    const fs::path aside = AsideName(folder.Get(), name);
    Log::Warning(fmt::format("Setting {} aside as {}: it is not a folder", path.string(), aside.filename().string()));
    // Swapped in one step where the file system can, so that a crash never leaves the name empty. A crash before the
    // link is set aside leaves it beside the folder under the copy's name, which is no folder of records.
    if (renameat2(folder.Get(), made.c_str(), folder.Get(), name.c_str(), RENAME_EXCHANGE) == 0) {
        // What stood there is kept under the copy's name should it fail to go aside.
        keepMade = true;
        if (renameat(folder.Get(), made.c_str(), folder.Get(), aside.c_str()) != 0) ThrowFileError("replace", path);
    } else {
        if (renameat(folder.Get(), name.c_str(), folder.Get(), aside.c_str()) != 0) ThrowFileError("replace", path);
        // From here the copy is all there is under either name: a crash, or a failure to rename it, leaves it for the
        // next write to put in place (TakeBackCopy).
        keepMade = true;
        if (renameat(folder.Get(), made.c_str(), folder.Get(), name.c_str()) != 0) ThrowFileError("replace", path);
    }
    if (sync) fsync(folder.Get());
    return true;
}

/// Puts a whole copy made by PutFolderInPlace in its place, when a crash came between setting aside what stood there
/// and renaming the copy, which left the name empty. Any other copy lies beside the link that it was made from.
void TakeBackCopy(const FileDescriptor& folder, const fs::path& name, const fs::path& path) {
    struct stat status{};
    const fs::path made = UnfinishedOf(name);
    if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT ||
        fstatat(folder.Get(), made.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode))
        return;
    Log::Warning(fmt::format("Putting the copy of {} in its place, where a crash left it", path.string()));
    if (renameat(folder.Get(), made.c_str(), folder.Get(), name.c_str()) != 0 && errno != EEXIST && errno != ENOTEMPTY)
        ThrowFileError("replace", path);
}

}  // namespace

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) ThrowFileError("open", path);
}

FileDescriptor::FileDescriptor(const FileDescriptor& folder, const fs::path& name, int flags, const fs::path& path)
    : _descriptor(openat(folder.Get(), name.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) ThrowFileError("open", path);
}

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

DesktopFiles::DesktopFiles(const fs::path& dataFolder, bool syncWrites, const Switchboard& switches)
    : _dataFolder(Normal(fs::absolute(MakeFolder(dataFolder)))),
      _syncWrites(syncWrites),
      _switches(switches),
      _linkedFolders(syncWrites) {
    Lock();
    // Lock holds the folder open, or has thrown.
    if (_folderLock) ProveWritable(*_folderLock, _dataFolder);
    if (!FileExists(_dataFolder / JournalName)) return;
    try {
        Commit();
    } catch (const FileError&) {
        Log::Exception();
    }
}

void DesktopFiles::Lock() {
    // Nothing counts as locked until both are: a folder opened by an attempt that failed must not pass for the game's
    // own at the next write.
    _folderLock.reset();
    _fileLock.reset();
    const auto hold = [this](const fs::path& path, int flags) {
        FileDescriptor lock(path, flags);
        if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) return lock;
        if (errno == EWOULDBLOCK)
            throw DataFolderInUse(_dataFolder, "Another running game is using " + _dataFolder.string());
        ThrowFileError("lock", _dataFolder);
    };
    FileDescriptor folderLock = hold(_dataFolder, O_RDONLY | O_DIRECTORY);
    const fs::path file = _dataFolder / "lock";
    struct stat status{};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        const fs::path aside = _dataFolder / AsideName(folderLock.Get(), file.filename());
        Log::Warning(fmt::format("Setting {} aside as {}: it is not a file", file.string(), aside.string()));
        if (rename(file.c_str(), aside.c_str()) != 0) ThrowFileError("replace", file);
    }
    _fileLock = hold(file, O_RDWR | O_CREAT | O_NOFOLLOW);
    _folderLock = std::move(folderLock);
}

void DesktopFiles::ComeBackIfGone() {
    CheckWritable(_dataFolder);
    struct stat locked{}, now{};
    if (_folderLock && fstat(_folderLock->Get(), &locked) == 0 && stat(_dataFolder.c_str(), &now) == 0 &&
        locked.st_dev == now.st_dev && locked.st_ino == now.st_ino)
        return;
    Log::Warning(fmt::format("{} has been removed under the game: making it again", _dataFolder.string()));
    MakeFolder(_dataFolder);
    // Another game that made it again and has quit since left its identity there: the folder is theirs, and nothing
    // of this game's goes in, not even a lock.
    const auto leave = [this] {
        _folderLock.reset();
        _fileLock.reset();
        _takenByAnotherGame = true;
        CheckWritable(_dataFolder);
    };
    if (!HoldsWhatIsKeptInPlace()) leave();
    try {
        Lock();
    } catch (const DataFolderInUse& error) {
        // Whoever made it again has it now: the game must not write over their files, now or once they have quit.
        _takenByAnotherGame = true;
        throw FileError(error.what(), FileProblem::TakenByAnotherGame);
    }
    // Theirs too when they wrote it just before the lock was taken; it is free for them to start on again.
    if (!HoldsWhatIsKeptInPlace()) leave();
    for (const FileContent& kept : _keptInPlace)
        if (!FileExists(kept.file)) Write(kept.file, kept.bytes);
}

bool DesktopFiles::HoldsWhatIsKeptInPlace() const {
    for (const FileContent& kept : _keptInPlace) {
        struct stat status{};
        if (lstat(kept.file.c_str(), &status) != 0 && errno == ENOENT) continue;
        try {
            if (!S_ISREG(status.st_mode) || Read(kept.file, kept.bytes.size()) != kept.bytes) return false;
        } catch (const FileError&) {
            return false;
        }
    }
    return true;
}

void DesktopFiles::KeepInPlace(FileContent file) {
    std::erase_if(_keptInPlace, [&](const FileContent& kept) { return kept.file == file.file; });
    _keptInPlace.push_back(std::move(file));
}

bool DesktopFiles::FileExists(const fs::path& file) const {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool DesktopFiles::FolderExists(const fs::path& folder) const {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::vector<fs::path> DesktopFiles::List(const fs::path& folder) const {
    std::vector<fs::path> files;
    if (!FolderExists(folder)) return files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (FileExists(entry->path()) && entry->path().extension() != UnfinishedExtension) files.push_back(*entry);
    if (error) ThrowFileError("list", folder, error);
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> DesktopFiles::ListFolders(const fs::path& folder) const {
    std::vector<fs::path> folders;
    if (!FolderExists(folder)) return folders;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (FolderExists(entry->path())) folders.push_back(*entry);
    if (error) ThrowFileError("list", folder, error);
    std::ranges::sort(folders);
    return folders;
}

std::string DesktopFiles::Read(const fs::path& file, std::size_t maxBytes) const {
    return ReadWithin(FileDescriptor(file, O_RDONLY), file, maxBytes);
}

std::string ReadPlainFile(const fs::path& file, std::size_t maxBytes) {
    const FileDescriptor source(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status{};
    if (fstat(source.Get(), &status) != 0) ThrowFileError("read", file);
    if (!S_ISREG(status.st_mode)) throw FileError(fmt::format("Cannot read {}: it is not a file", file.string()));
    return ReadWithin(source, file, maxBytes);
}

namespace {

std::string ReadWithin(const FileDescriptor& source, const fs::path& file, std::size_t maxBytes) {
    const auto tooLarge = [&] {
        return FileTooLarge(fmt::format("Cannot read {}: it holds more than {} bytes", file.string(), maxBytes));
    };
    struct stat status{};
    if (fstat(source.Get(), &status) != 0) ThrowFileError("read", file);
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge();
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // The size can change under the reader, and not every file tells it: the limit holds for what is read, too.
    while (const ssize_t count = read(source.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowFileError("read", file);
        if (count <= 0) continue;
        if (bytes.size() + count > maxBytes) throw tooLarge();
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

}  // namespace

FileDescriptor DesktopFiles::OpenFolderOf(const fs::path& file) const {
    CheckWritable(file);
    // While the player watches, a long copy is no reason to stop the frames: the write fails and is made again.
    std::optional<FileDescriptor> folder = ReachFolder(file.parent_path(), !FrameLoop::AreFramesShown());
    if (!folder)
        throw FileError(
            fmt::format("Cannot write {} yet: a folder of the game's own is being made in the place of a "
                        "link on the way",
                        file.string()));
    return std::move(*folder);
}

std::optional<FileDescriptor> DesktopFiles::ReachFolder(const fs::path& path, bool wait) const {
    const fs::path folder = fs::absolute(path).lexically_normal();
    const fs::path inside = folder.lexically_relative(_dataFolder);
    if (inside.empty() || *inside.begin() == "..") return FileDescriptor(MakeFolder(folder), O_RDONLY | O_DIRECTORY);
    // The data folder itself is the player's choice, link or not, and is made again when it has gone.
    FileDescriptor at(MakeFolder(_dataFolder), O_RDONLY | O_DIRECTORY);
    fs::path reached = _dataFolder;
    for (const fs::path& name : inside) {
        if (name == "." || name.empty()) continue;
        reached /= name;
        TakeBackCopy(at, name, reached);
        if (mkdirat(at.Get(), name.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST)
            ThrowFileError("create", reached);
        struct stat status{};
        if (fstatat(at.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode) &&
            !PutFolderInPlace(at, name, reached, _syncWrites, _linkedFolders, wait))
            return std::nullopt;
        at = FileDescriptor(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, reached);
    }
    return at;
}

bool DesktopFiles::PrepareToWrite(const fs::path& path) {
    // Only a link to a folder needs work before a write: what is missing is made by the write itself, which must find
    // it missing, since a folder removed under the game comes back with its owner and every record.
    try {
        CheckWritable(path);
        const fs::path folder = fs::absolute(path).lexically_normal();
        const fs::path inside = folder.lexically_relative(_dataFolder);
        if (inside.empty() || *inside.begin() == "..") return true;
        FileDescriptor at(_dataFolder, O_RDONLY | O_DIRECTORY);
        fs::path reached = _dataFolder;
        for (const fs::path& name : inside) {
            if (name == "." || name.empty()) continue;
            reached /= name;
            struct stat status{};
            if (fstatat(at.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode)) {
                if (!S_ISDIR(status.st_mode)) return true;
                at = FileDescriptor(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, reached);
                continue;
            }
            // A link that leads to no folder is set aside, or fails, at once.
            if (fstatat(at.Get(), name.c_str(), &status, 0) == 0 && !S_ISDIR(status.st_mode)) return true;
            if (!PutFolderInPlace(at, name, reached, _syncWrites, _linkedFolders, false)) return false;
            at = FileDescriptor(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, reached);
        }
        return true;
    } catch (const FileError&) {
        // The write itself fails at once, and tells why.
        return true;
    }
}

void DesktopFiles::WriteBeside(const FileDescriptor& folder, const fs::path& file, std::string_view bytes) const {
    const fs::path unfinished = UnfinishedOf(file);
    const fs::path name = unfinished.filename();
    if (unlinkat(folder.Get(), name.c_str(), 0) != 0 && errno != ENOENT) ThrowFileError("replace", unfinished);
    const FileDescriptor target(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, unfinished);
    WriteAll(target, bytes, file);
    if (_syncWrites && fsync(target.Get()) != 0) ThrowFileError("write", file);
}

void DesktopFiles::Write(const fs::path& file, std::string_view bytes) {
    ComeBackIfGone();
    const FileDescriptor folder = OpenFolderOf(file);
    const fs::path unfinished = UnfinishedOf(file).filename();
    const ScopeExit tidy([&] { unlinkat(folder.Get(), unfinished.c_str(), 0); });
    WriteBeside(folder, file, bytes);
    if (renameat(folder.Get(), unfinished.c_str(), folder.Get(), file.filename().c_str()) != 0)
        ThrowFileError("replace", file);
    // The new name is safe only once its folder is on the disk. Not every file system can say so.
    if (_syncWrites) fsync(folder.Get());
}

void DesktopFiles::WriteTogether(std::span<const FileContent> files) {
    ComeBackIfGone();
    if (files.size() <= 1) {
        for (const FileContent& each : files) Write(each.file, each.bytes);
        return;
    }
    // A group that could not be put in place whole goes first, or not at all: a new journal would forget it.
    if (FileExists(_dataFolder / JournalName)) Commit();
    // A name that no file can take fails the save before anything changes.
    std::string journal;
    for (const FileContent& each : files) {
        journal += JournalNameOf(each.file) + '\n';
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(each.file, ignored)))
            ThrowFileError("replace", each.file, std::make_error_code(std::errc::is_a_directory));
    }
    bool listed = false;
    std::vector<fs::path> beside;
    const ScopeExit tidy([&] {
        if (!listed)
            for (const fs::path& each : beside) unlink(each.c_str());
    });
    for (const FileContent& each : files) {
        const FileDescriptor folder = OpenFolderOf(each.file);
        beside.push_back(UnfinishedOf(each.file));
        WriteBeside(folder, each.file, each.bytes);
    }
    // From here on the new contents win, now or at the next start.
    Write(_dataFolder / JournalName, journal);
    listed = true;
    // A file that did not land leaves the save unfinished, whatever the others did, and it is to be made again.
    if (const std::size_t missed = Commit(); missed > 0)
        throw FileError(fmt::format("Cannot save: {} of its {} files could not be put in place", missed, files.size()));
}

std::string DesktopFiles::JournalNameOf(const fs::path& file) const {
    const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(_dataFolder);
    if (relative.empty() || *relative.begin() == "..")
        ThrowFileError("write", file, std::make_error_code(std::errc::permission_denied));
    return relative.string();
}

std::optional<fs::path> DesktopFiles::JournalFileOf(std::string_view line) const {
    const fs::path listed = fs::path(line).lexically_normal();
    std::error_code error;
    const fs::path root = fs::weakly_canonical(_dataFolder, error);
    if (error) return std::nullopt;
    fs::path relative = listed;
    if (listed.is_absolute()) {
        relative = listed.lexically_relative(_dataFolder);
        // An older game may have reached the same folder by another way.
        if (relative.empty() || *relative.begin() == "..")
            relative = fs::weakly_canonical(listed.parent_path(), error).lexically_relative(root) / listed.filename();
    }
    if (line.empty() || error || relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        relative == ".")
        return std::nullopt;
    // The folders on the way must not lead out either: a record folder may have been swapped for a link.
    const fs::path folder = fs::weakly_canonical(_dataFolder / relative.parent_path(), error);
    if (error) return std::nullopt;
    const fs::path inside = folder.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return _dataFolder / relative;
}

std::size_t DesktopFiles::Commit() {
    const fs::path journal = _dataFolder / JournalName;
    std::string listed;
    try {
        listed = Read(journal, JournalBytes);
    } catch (const FileTooLarge&) {
        // No save writes such a journal, so none of it can be trusted.
        Log::Exception();
    }
    std::vector<fs::path> folders;
    std::size_t missed = 0;
    for (std::size_t start = 0, end; (end = listed.find('\n', start)) != listed.npos; start = end + 1) {
        const std::string_view line = std::string_view(listed).substr(start, end - start);
        const std::optional<fs::path> file = JournalFileOf(line);
        if (!file) {
            Log::Warning(fmt::format("The save journal names a file outside {}, which is refused: {}",
                                     _dataFolder.string(), line));
            ++missed;
            continue;
        }
        const fs::path unfinished = UnfinishedOf(*file);
        if (!FileExists(unfinished)) continue;
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(*file, ignored))) {
            // Nothing will ever take that name, so its content is given up rather than kept pending.
            Log::Error(
                fmt::format("Cannot replace {}: it is no longer a file. Its new content is dropped", file->string()));
            unlink(unfinished.c_str());
            ++missed;
            continue;
        }
        Move(unfinished, *file);
        if (std::ranges::count(folders, file->parent_path()) == 0) folders.push_back(file->parent_path());
    }
    if (_syncWrites)
        for (const fs::path& folder : folders) fsync(FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Get());
    Remove(journal);
    return missed;
}

void DesktopFiles::Move(const fs::path& from, const fs::path& to) {
    ComeBackIfGone();
    // Through the folders as a write goes, so that a folder swapped for a link moves nothing outside.
    const FileDescriptor fromFolder = OpenFolderOf(from);
    const FileDescriptor toFolder = OpenFolderOf(to);
    if (renameat(fromFolder.Get(), from.filename().c_str(), toFolder.Get(), to.filename().c_str()) != 0)
        ThrowFileError("replace", to);
}

void DesktopFiles::Remove(const fs::path& file) {
    ComeBackIfGone();
    const FileDescriptor folder = OpenFolderOf(file);
    if (unlinkat(folder.Get(), file.filename().c_str(), 0) != 0 && errno != ENOENT) ThrowFileError("remove", file);
}

void DesktopFiles::CheckWritable(const fs::path& file) const {
    if (_takenByAnotherGame)
        throw FileError(fmt::format("Cannot write {}: {} was removed while the game ran, and another game has taken it",
                                    file.string(), _dataFolder.string()),
                        FileProblem::TakenByAnotherGame);
    if (_switches.Get(Facility::Files) == Condition::Failing)
        ThrowFileError("write", file, std::make_error_code(std::errc::io_error));
}

void LoadOrSetAside(IFiles& files, const fs::path& file, std::size_t maxBytes,
                    const std::function<void(const Json&)>& read) {
    if (!files.FileExists(file)) return;
    try {
        return read(Json::Parse(files.Read(file, maxBytes)));
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("Setting {} aside: {}", file.string(), error.what()));
    }
    try {
        files.Move(file, fs::path(file) += ".damaged");
    } catch (const FileError&) {
        Log::Exception();
    }
}

}  // namespace Orvane::Platform
