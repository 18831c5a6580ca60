/*
 * Gives the fuzz targets their storage in memory and an engine set up afresh for each input.
 * MemoryFiles keeps one map from full path to bytes; folders are not stored but derived from the
 * paths of the files. Sandbox registers that storage as the file service, fixes the clock and
 * turns a logged fault into an abort, and its destructor ends the globals again.
 */
#include "Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Orvane::Fuzzing {

bool MemoryFiles::FolderExists(const std::filesystem::path& folder) const {
    // The data folder exists even before the first file is written.
    if (folder == _folder) return true;
    return std::ranges::any_of(_files, [&](const auto& file) { return file.first.parent_path() == folder; });
}

// Gives only files directly inside the folder, sorted by path as the map keeps them.
std::vector<std::filesystem::path> MemoryFiles::List(const std::filesystem::path& folder) const {
    std::vector<std::filesystem::path> found;
    for (const auto& [file, bytes] : _files)
        if (file.parent_path() == folder) found.push_back(file);
    return found;
}

// Climbs from each file towards the root, so a folder that holds only other folders is found too:
// /data/a/b/c.txt makes /data/a a folder of /data. The climb stops at the root, which is its own
// parent and would otherwise never end.
std::vector<std::filesystem::path> MemoryFiles::ListFolders(const std::filesystem::path& folder) const {
    std::vector<std::filesystem::path> found;
    for (const auto& [file, bytes] : _files)
        for (std::filesystem::path inner = file.parent_path(); inner.has_relative_path(); inner = inner.parent_path())
            if (inner.parent_path() == folder && std::ranges::find(found, inner) == found.end()) found.push_back(inner);
    std::ranges::sort(found);
    return found;
}

std::string MemoryFiles::Read(const std::filesystem::path& file, std::size_t maxBytes) const {
    const auto found = _files.find(file);
    if (found == _files.end()) throw Platform::FileError(file.string() + ": no such file");
    // A file of exactly maxBytes is still read.
    if (found->second.size() > maxBytes) throw Platform::FileTooLarge(file.string() + ": too large");
    return found->second;
}

void MemoryFiles::WriteTogether(std::span<const Platform::FileContent> files) {
    for (const auto& [file, bytes] : files) Write(file, bytes);
}

void MemoryFiles::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto found = _files.find(from);
    if (found == _files.end()) throw Platform::FileError(from.string() + ": no such file");
    // Replaces a file already at the target. Inserting into a map leaves iterators valid, so found
    // can still be read here.
    _files[to] = found->second;
    _files.erase(from);
}

namespace {

/// A fault is a defect, whatever the input: stop where it happened.
void AbortOnFault(LogLevel level, std::string_view message) {
    if (level != LogLevel::Fault) return;
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace

Sandbox::Sandbox() {
    // Static, so one listener is registered however many inputs the process runs.
    static const Log::Listener listener(AbortOnFault);
    Log::SetConsoleLevel(LogLevel::Fault);
    Clock::UseVirtual(DateTime(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(9));
    // The service owns the storage; this pointer is only borrowed and ends with the globals.
    _files = &Service<Platform::IFiles>::Emplace<MemoryFiles>();
}

Sandbox::~Sandbox() {
    EndGlobals();
}

}  // namespace Orvane::Fuzzing
