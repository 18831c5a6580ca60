#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"

namespace Orvane::Platform {

/// A failure of the cloud file storage, with the service's numeric code.
class CloudFileError : public std::runtime_error {
public:
    static constexpr int Unknown = -13000;
    static constexpr int ObjectNotFound = -13010;
    static constexpr int BucketNotFound = -13011;
    static constexpr int ProjectNotFound = -13012;
    static constexpr int NotAuthenticated = -13020;
    static constexpr int NotAuthorized = -13021;
    static constexpr int RetryLimitExceeded = -13030;
    static constexpr int InvalidChecksum = -13031;

    CloudFileError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

struct CloudFileMetadata {
    std::string path;
    std::int64_t size = 0;
    /// When it was last uploaded, in UTC.
    DateTime updated;
};

/// The backend's file storage. A path is names joined by "/", from the bucket's root. Failures are CloudFileError.
class ICloudFiles {
public:
    virtual ~ICloudFiles() = default;

    virtual Task<CloudFileMetadata> Upload(std::string path, std::string bytes) = 0;
    virtual Task<std::string> Download(std::string path) = 0;
    virtual Task<CloudFileMetadata> GetMetadata(std::string path) = 0;
    virtual Task<std::string> GetDownloadUrl(std::string path) = 0;
};

}  // namespace Orvane::Platform
