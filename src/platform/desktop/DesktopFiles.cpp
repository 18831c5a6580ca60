#include "platform/desktop/DesktopFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "platform/desktop/DesktopPlatform.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view UnfinishedExtension = ".unfinished";
constexpr std::string_view JournalName = "commit.journal";

fs::path UnfinishedOf(const fs::path& file) {
    return fs::path(file) += UnfinishedExtension;
}

FileProblem ProblemOf(std::error_code error) {
    using enum std::errc;
    if (error == no_space_on_device || error.value() == EDQUOT) return FileProblem::NoSpace;
    if (error == permission_denied || error == operation_not_permitted || error == read_only_file_system)
        return FileProblem::NotPermitted;
    return FileProblem::Other;
}

[[noreturn]] void Throw(std::string_view action, const fs::path& path,
                        std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()), ProblemOf(error));
}

fs::path MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Throw("create", folder, error);
    return folder;
}

void WriteAll(const FileDescriptor& file, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Throw("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

}  // namespace

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) Throw("open", path);
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

DesktopFiles::DesktopFiles(const fs::path& dataFolder, bool syncWrites, const Switchboard& switches)
    : _dataFolder(fs::absolute(MakeFolder(dataFolder))),
      _lock(_dataFolder / "lock", O_RDWR | O_CREAT),
      _syncWrites(syncWrites),
      _switches(switches) {
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw DataFolderInUse(_dataFolder, "Another running game is using " + _dataFolder.string());
        Throw("lock", _dataFolder);
    }
    if (!FileExists(_dataFolder / JournalName)) return;
    try {
        Commit();
    } catch (const FileError&) {
        Log::Exception();
    }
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
    if (error) Throw("list", folder, error);
    std::ranges::sort(files);
    return files;
}

std::string DesktopFiles::Read(const fs::path& file) const {
    const FileDescriptor source(file, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = read(source.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Throw("read", file);
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

fs::path DesktopFiles::WriteBeside(const fs::path& file, std::string_view bytes) const {
    CheckWritable(file);
    MakeFolder(fs::absolute(file).parent_path());
    const fs::path unfinished = UnfinishedOf(file);
    const FileDescriptor target(unfinished, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(target, bytes, file);
    if (_syncWrites && fsync(target.Get()) != 0) Throw("write", file);
    return unfinished;
}

void DesktopFiles::Write(const fs::path& file, std::string_view bytes) {
    const fs::path unfinished = UnfinishedOf(file);
    const ScopeExit tidy([&] { unlink(unfinished.c_str()); });
    WriteBeside(file, bytes);
    Move(unfinished, file);
    // The new name is safe only once its folder is on the disk. Not every file system can say so.
    if (_syncWrites) fsync(FileDescriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Get());
}

void DesktopFiles::WriteTogether(std::span<const FileContent> files) {
    if (files.size() <= 1) {
        for (const FileContent& each : files) Write(each.file, each.bytes);
        return;
    }
    // A group that could not be put in place whole goes first, or not at all: a new journal would forget it.
    if (FileExists(_dataFolder / JournalName)) Commit();
    bool listed = false;
    std::string journal;
    const ScopeExit tidy([&] {
        if (!listed)
            for (const FileContent& each : files) unlink(UnfinishedOf(each.file).c_str());
    });
    for (const FileContent& each : files) {
        WriteBeside(each.file, each.bytes);
        journal += fs::absolute(each.file).string() + '\n';
    }
    // From here on the new contents win, now or at the next start.
    Write(_dataFolder / JournalName, journal);
    listed = true;
    Commit();
}

void DesktopFiles::Commit() {
    const fs::path journal = _dataFolder / JournalName;
    const std::string listed = Read(journal);
    std::vector<fs::path> folders;
    for (std::size_t start = 0, end; (end = listed.find('\n', start)) != listed.npos; start = end + 1) {
        const fs::path file = listed.substr(start, end - start);
        if (!FileExists(UnfinishedOf(file))) continue;
        Move(UnfinishedOf(file), file);
        if (std::ranges::count(folders, file.parent_path()) == 0) folders.push_back(file.parent_path());
    }
    if (_syncWrites)
        for (const fs::path& folder : folders) fsync(FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Get());
    Remove(journal);
}

void DesktopFiles::Move(const fs::path& from, const fs::path& to) {
    CheckWritable(to);
    if (rename(from.c_str(), to.c_str()) != 0) Throw("replace", to);
}

void DesktopFiles::Remove(const fs::path& file) {
    CheckWritable(file);
    if (unlink(file.c_str()) != 0 && errno != ENOENT) Throw("remove", file);
}

void DesktopFiles::CheckWritable(const fs::path& file) const {
    if (_switches.Get(Facility::Files) == Condition::Failing)
        Throw("write", file, std::make_error_code(std::errc::io_error));
}

void LoadOrSetAside(IFiles& files, const fs::path& file, const std::function<void(const Json&)>& read) {
    if (!files.FileExists(file)) return;
    try {
        return read(Json::Parse(files.Read(file)));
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
