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

[[noreturn]] void Throw(std::string_view action, const fs::path& path,
                        std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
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
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw DataFolderInUse("Another running game is using " + _dataFolder.string());
    Throw("lock", _dataFolder);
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

void DesktopFiles::Write(const fs::path& file, std::string_view bytes) {
    CheckWritable(file);
    const fs::path folder = MakeFolder(fs::absolute(file).parent_path());
    const fs::path unfinished = fs::path(file) += UnfinishedExtension;
    const ScopeExit tidy([&] { unlink(unfinished.c_str()); });
    {
        const FileDescriptor target(unfinished, O_WRONLY | O_CREAT | O_TRUNC);
        WriteAll(target, bytes, file);
        if (_syncWrites && fsync(target.Get()) != 0) Throw("write", file);
    }
    Move(unfinished, file);
    // The new name is safe only once its folder is on the disk. Not every file system can say so.
    if (_syncWrites) fsync(FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Get());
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
