#pragma once

#include "platform/CloudFiles.h"
#include "platform/desktop/BackendDatabase.h"

namespace Orvane::Platform {

class Switchboard;

/// Cloud files as rows of the backend's database, so that no path ever names a file on the disk.
class EmbeddedCloudFiles final : public ICloudFiles {
public:
    EmbeddedCloudFiles(BackendDatabase& database, Switchboard& switches) : _database(database), _switches(switches) {}

    Task<CloudFileMetadata> Upload(std::string path, std::string bytes) override;
    Task<std::string> Download(std::string path) override;
    Task<CloudFileMetadata> GetMetadata(std::string path) override;
    Task<std::string> GetDownloadUrl(std::string path) override;

private:
    /// Reaches the service and answers the key under which it keeps `path`.
    Task<std::string> Locate(std::string path);
    /// The one row that `sql` yields.
    BackendDatabase::Row Query(const char* sql, std::initializer_list<Json> arguments);

    BackendDatabase& _database;
    Switchboard& _switches;
};

}  // namespace Orvane::Platform
