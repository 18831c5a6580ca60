#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/Files.h"

// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput, which reads one input with the game's own
// reader. Under libFuzzer (ORVANE_FUZZ) it is fuzzed; in the ordinary builds Replay.cpp feeds it every kept input.
//
// A target lets escape, and so fails on, every error that the reader's callers would not catch. An error that nobody
// handled, logged as a fault, fails too.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Orvane::Fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Storage in memory, so that an input costs no disk.
class MemoryFiles final : public Platform::IFiles {
public:
    const std::filesystem::path& DataFolder() const override { return _folder; }
    bool FileExists(const std::filesystem::path& file) const override { return _files.contains(file); }
    bool FolderExists(const std::filesystem::path& folder) const override;
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;
    std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder) const override;
    std::string Read(const std::filesystem::path& file, std::size_t maxBytes) const override;
    void Write(const std::filesystem::path& file, std::string_view bytes) override { _files[file] = bytes; }
    void WriteTogether(std::span<const Platform::FileContent> files) override;
    void Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& file) override { _files.erase(file); }

private:
    std::filesystem::path _folder = "/data";
    std::map<std::filesystem::path, std::string> _files;
};

/// Gives each input an engine of its own: quiet, on a fixed clock, with MemoryFiles, and aborting on a fault. The
/// engine's globals end with it, so that nothing one input leaves behind reaches the next, and leaks show.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    MemoryFiles& Files() { return *_files; }

private:
    MemoryFiles* _files;
};

}  // namespace Orvane::Fuzzing
