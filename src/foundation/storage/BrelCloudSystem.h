#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Describe.h"
#include "platform/CloudFiles.h"

namespace Orvane::Brel {

/// Where a storage keeps its cloud copy.
struct BrelCloudConfig {
    /// Blank: named like the storage's file.
    std::string CloudFileName;
    /// Blank: the bucket's root.
    std::string Directory;
};

/// The outcome of a transfer. Success is not 0.
enum class BrelCloudErrorCode {
    None = 0,
    TaskIsBusy = 1,
    EmptyData = 2,
    StorageNotFound = 3,
    ObjectNotFound = Platform::CloudFileError::ObjectNotFound,
    BucketNotFound = Platform::CloudFileError::BucketNotFound,
    ProjectNotFound = Platform::CloudFileError::ProjectNotFound,
    NotAuthenticated = Platform::CloudFileError::NotAuthenticated,
    NotAuthorized = Platform::CloudFileError::NotAuthorized,
    RetryLimitExceeded = Platform::CloudFileError::RetryLimitExceeded,
    InvalidChecksum = Platform::CloudFileError::InvalidChecksum,
    Unknown = Platform::CloudFileError::Unknown,
    Success = 2'147'483'647,
};
ORVANE_ENUM(BrelCloudErrorCode, None, TaskIsBusy, EmptyData, StorageNotFound, ObjectNotFound, BucketNotFound,
            ProjectNotFound, NotAuthenticated, NotAuthorized, RetryLimitExceeded, InvalidChecksum, Unknown, Success)

class BrelCloudSystemException : public std::runtime_error {
public:
    explicit BrelCloudSystemException(const Platform::CloudFileError& error);
    explicit BrelCloudSystemException(BrelCloudErrorCode code);

    BrelCloudErrorCode ErrorCode() const { return _code; }

private:
    BrelCloudErrorCode _code;
};

/// What a download brought; `value` counts only with Success.
template <class T>
struct CloudResult {
    T value{};
    BrelCloudErrorCode code = BrelCloudErrorCode::Success;
};

/// One object in the cloud file storage. A transfer never fails its caller but answers a code, and is refused while
/// another runs. The object must outlive its tasks.
class BrelCloudSystem {
public:
    /// Throws std::invalid_argument for a blank name.
    explicit BrelCloudSystem(const BrelCloudConfig& config);

    Task<BrelCloudErrorCode> SaveAsync(std::string bytes);
    Task<CloudResult<std::string>> LoadAsync();
    /// Keeps the old metadata when the service fails.
    Task<> UpdateMetadata();

    const std::string& Directory() const { return _directory; }
    void SetDirectory(std::string directory) { _directory = std::move(directory); }
    const std::string& FileName() const { return _fileName; }
    void SetFileName(std::string fileName);
    bool IsBusy() const { return _isBusy; }
    /// As of the last transfer or update that succeeded.
    const std::optional<Platform::CloudFileMetadata>& Metadata() const { return _metadata; }
    DateTime UpdatedTimeMillis() const { return _metadata ? _metadata->updated : DateTime::MinValue(); }

private:
    std::string Path() const;
    /// Why no transfer can start now, if there is a reason.
    std::optional<BrelCloudErrorCode> Refusal() const;

    std::string _directory;
    std::string _fileName;
    std::optional<Platform::CloudFileMetadata> _metadata;
    bool _isBusy = false;
};

}  // namespace Orvane::Brel
