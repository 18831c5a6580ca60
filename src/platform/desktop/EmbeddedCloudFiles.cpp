/*
 * Keeps cloud files as database rows, each with its bytes, checksum and time of change. The
 * operations go through Locate, which waits for the simulated service and turns the path into a
 * key, and then through Query, which runs the statement. Both report trouble as CloudFileError,
 * the type that callers of cloud storage handle.
 */
#include "platform/desktop/EmbeddedCloudFiles.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "platform/Backend.h"
#include "platform/desktop/Identifiers.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace {

// Relies on column order: path, length, then ticks. The statements in Upload and GetMetadata must
// keep to it.
CloudFileMetadata ToMetadata(const BackendDatabase::Row& row) {
    return {row[0].AsString(), row[1].AsLong(), DateTime(row[2].AsLong(), DateTimeKind::Utc)};
}

}  // namespace

Task<CloudFileMetadata> EmbeddedCloudFiles::Upload(std::string path, std::string bytes) {
    const std::string key = co_await Locate(std::move(path));
    _switches.records.Write(fmt::format("upload {} {} bytes", key, bytes.size()));
    // The cast makes length() count bytes; on text it would count characters. An existing file
    // under the key is replaced.
    co_return ToMetadata(
        Query("INSERT OR REPLACE INTO files VALUES (?, CAST(? AS BLOB), ?, ?) RETURNING path, length(bytes), updated",
              {key, bytes, Fingerprint(bytes), Clock::UtcNow().Ticks()}));
}

Task<std::string> EmbeddedCloudFiles::Download(std::string path) {
    const std::string key = co_await Locate(std::move(path));
    const auto row = Query("SELECT bytes, checksum FROM files WHERE path = ?", {key});
    // The checksum was stored at upload, so a mismatch means that the row has changed since.
    if (Fingerprint(row[0].AsString()) != row[1].AsString())
        throw CloudFileError(CloudFileError::InvalidChecksum, "The object does not match its checksum.");
    co_return row[0].AsString();
}

Task<CloudFileMetadata> EmbeddedCloudFiles::GetMetadata(std::string path) {
    const std::string key = co_await Locate(std::move(path));
    co_return ToMetadata(Query("SELECT path, length(bytes), updated FROM files WHERE path = ?", {key}));
}

// Goes through GetMetadata so that a missing object throws instead of yielding an address.
Task<std::string> EmbeddedCloudFiles::GetDownloadUrl(std::string path) {
    co_return "bucket://orvane/" + (co_await GetMetadata(std::move(path))).path;
}

Task<std::string> EmbeddedCloudFiles::Locate(std::string path) {
    if (!co_await _switches.Reach(Facility::CloudFiles)) {
        // Being offline looks like retries running out; with the network up, the Switchboard
        // decides which error the game sees.
        throw CloudFileError(_switches.online ? _switches.cloudErrorCode : CloudFileError::RetryLimitExceeded,
                             "The cloud storage cannot be reached.");
    }
    // Dropping empty pieces gives one key to each spelling: `/a//b/` and `a/b` are the same file.
    // Dot names are refused rather than resolved.
    const auto names = Strings::Split(path, '/', Strings::EmptyPieces::Drop);
    if (names.empty() || std::ranges::any_of(names, [](const auto& name) { return name == "." || name == ".."; }))
        throw CloudFileError(CloudFileError::NotAuthorized, "The path names nothing inside the bucket.");
    co_return Strings::Join(names, "/");
}

BackendDatabase::Row EmbeddedCloudFiles::Query(const char* sql, std::initializer_list<Json> arguments) {
    try {
        auto rows = _database.Run(sql, arguments);
        // No row means no such object, so statements passed here have to return one on success, as
        // Upload does with RETURNING.
        if (rows.empty()) throw CloudFileError(CloudFileError::ObjectNotFound, "The object does not exist.");
        return std::move(rows.front());
    } catch (const BackendError& error) {
        throw CloudFileError(CloudFileError::Unknown, error.what());
    }
}

}  // namespace Orvane::Platform
