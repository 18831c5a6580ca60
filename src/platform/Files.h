#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Platform {

/// What stood in the way of a file's reading, writing or removal, as far as it tells the player what to do.
enum class FileProblem {
    Other,
    /// The disk or the player's share of it is full.
    NoSpace,
    /// The game may not write there: the folder or file is protected, or the disk is read-only.
    NotPermitted,
    /// The data folder was removed while the game ran and another game has made it its own since: nothing more is
    /// written there while this game runs.
    TakenByAnotherGame,
    /// A folder of the game's is a link to a folder that the game cannot use: gone, such as a disk that is not plugged
    /// in, out of reach, or far larger than a player's records.
    UnusableLink,
};

/// A file could not be read, written or removed. The message names it.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, FileProblem problem = FileProblem::Other)
        : std::runtime_error(message), _problem(problem) {}

    FileProblem Problem() const { return _problem; }

private:
    FileProblem _problem;
};

/// A file is larger than its reader allows for its kind. It counts as damaged, and nothing of it was read.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

/// A file and what it is to hold.
struct FileContent {
    std::filesystem::path file;
    std::string bytes;
};

/// The device's storage. Operations finish before they return, and throw FileError.
class IFiles {
public:
    virtual ~IFiles() = default;

    /// Where the game keeps what must outlast a run. It exists, and no other running game uses it.
    virtual const std::filesystem::path& DataFolder() const = 0;

    virtual bool FileExists(const std::filesystem::path& file) const = 0;
    virtual bool FolderExists(const std::filesystem::path& folder) const = 0;
    /// The files directly in `folder`, sorted by name; none when it does not exist.
    virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const = 0;
    /// The folders directly in `folder`, sorted by name; none when it does not exist.
    virtual std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder) const = 0;
    /// The whole of a file that holds at most `maxBytes`; throws FileTooLarge for a larger one. Every reader passes
    /// the most that a sound file of its kind can hold, so that a huge one costs neither time nor memory.
    virtual std::string Read(const std::filesystem::path& file, std::size_t maxBytes) const = 0;

    /// Creates or replaces a file, and its folders. Whenever the power goes, the old or the new content is there whole.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// As Write, for several files as one: whenever the power goes, all hold their old content or all their new. Once
    /// all have been written out, a failure to put them in place is made good at the next start.
    virtual void WriteTogether(std::span<const FileContent> files) = 0;
    /// Renames a file, replacing any of the new name.
    virtual void Move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A file that does not exist is no error.
    virtual void Remove(const std::filesystem::path& file) = 0;
    /// Gets `folder` ready for writes without holding the caller up, and answers whether a write there would go ahead
    /// now. Work that it needs first and that may take long, such as a copy of what a link in a folder's place led to,
    /// is begun on a thread of its own, and the answer is false until it is done; a write meanwhile fails while frames
    /// are shown, and waits for it otherwise. Where no such work is ever needed, a folder is always ready.
    virtual bool PrepareToWrite(const std::filesystem::path& /*folder*/) { return true; }
};

}  // namespace Orvane::Platform
