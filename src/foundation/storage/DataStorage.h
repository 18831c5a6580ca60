#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "foundation/storage/BrelCloudSystem.h"
#include "foundation/storage/StoredType.h"
#include "platform/Files.h"

namespace Orvane::Brel {

class Cryptography;

/// The most that a record's file or cloud copy may hold. A record is a few kilobytes; the largest, a saved endless run,
/// stays well below this.
inline constexpr std::size_t MaxRecordBytes = 2 << 20;

/// The message of each is the path.
class DirectoryNotFoundError : public Platform::FileError {
    using FileError::FileError;
};
class FileNotFoundError : public Platform::FileError {
    using FileError::FileError;
};

/// A download that tells a damaged copy from a failed transfer.
template <class T>
struct CloudCopy {
    T value{};
    BrelCloudErrorCode code = BrelCloudErrorCode::Success;
    /// The copy came whole but is no record: it does not decipher or read, or it is larger than a record can be. A
    /// transfer that failed leaves this false, since the copy that it missed may be good.
    bool damaged = false;
};

/// One value in one file, with an optional cipher and an optional cloud copy: all of a storage that does not depend on
/// the value's type. A storage that is held by shared_ptr stays alive through its transfers.
class IDataStorage : public std::enable_shared_from_this<IDataStorage> {
public:
    virtual ~IDataStorage() = default;
    IDataStorage(const IDataStorage&) = delete;
    IDataStorage& operator=(const IDataStorage&) = delete;

    const std::string& DirectoryPath() const { return _directory; }
    const std::string& FileName() const { return _fileName; }
    std::string FullName() const;
    const StoredType& ValueType() const { return _valueType; }
    /// Null without a cloud copy.
    BrelCloudSystem* CloudSystem() { return _cloud ? &*_cloud : nullptr; }
    const BrelCloudSystem* CloudSystem() const { return _cloud ? &*_cloud : nullptr; }

    /// Replaces the file atomically before it returns, so saves take effect in the order of the calls.
    Task<> SaveFromFileAsync();
    /// What SaveFromFileAsync writes, for writing several storages together.
    Platform::FileContent FileContent() const;
    /// The same in two halves: the value is written out at once, and the returned job, which enciphers it, may run on
    /// any thread.
    std::function<Platform::FileContent()> FileContentJob() const;
    /// Fails for a missing, damaged or foreign file, and then leaves the value alone.
    Task<> LoadFromFileAsync();
    /// Uploads the file as it is stored. A file never written uploads nothing and succeeds; Unknown when the file or
    /// its folder cannot be read.
    Task<BrelCloudErrorCode> SaveFromCloudAsync();

    /// Enciphers the file when it is set.
    std::shared_ptr<Cryptography> Crypto;

protected:
    IDataStorage(std::string directory, std::string fileName, StoredType valueType,
                 std::optional<BrelCloudConfig> config);

    Task<CloudCopy<std::shared_ptr<void>>> Download(bool isImportData);
    /// Throws std::bad_cast when this storage cannot hand out `value`.
    virtual void RequireFit(const std::shared_ptr<void>& value) const = 0;

    std::shared_ptr<void> _value;

private:
    std::string ReadFile() const;
    std::shared_ptr<void> Deserialize(std::string_view bytes) const;

    std::string _directory;
    std::string _fileName;
    StoredType _valueType;
    std::optional<BrelCloudSystem> _cloud;
};

/// A storage whose value is handed out as a `T`: the value type itself or, for a record, IDataSource.
template <class T>
class DataStorage final : public IDataStorage {
public:
    /// `localData` may be null.
    DataStorage(std::string directory, std::string fileName, const std::shared_ptr<T>& localData, StoredType baseType,
                std::optional<BrelCloudConfig> config = {})
        : IDataStorage(std::move(directory), std::move(fileName), std::move(baseType), std::move(config)) {
        SetValue(localData);
    }
    /// Takes the value type from `localData`, which must not be null.
    template <class Actual>
    DataStorage(std::string directory, std::string fileName, const std::shared_ptr<Actual>& localData,
                std::optional<BrelCloudConfig> config = {})
        : DataStorage(std::move(directory), std::move(fileName), localData, StoredType::Of<Actual>(),
                      std::move(config)) {
        if (!localData) throw std::invalid_argument("localData");
    }

    /// Null when there is none.
    std::shared_ptr<T> Value() const { return ValueType().template Restore<T>(_value); }
    /// Writes nothing. Throws std::bad_cast for a value of another type than ValueType.
    void SetValue(const std::shared_ptr<T>& value) { _value = ValueType().Erase(value); }

    /// Reads the cloud copy, which with `isImportData` also replaces the value. A copy that does not decrypt or parse
    /// gives Unknown; no failure touches the value. Needs a cipher.
    Task<CloudResult<std::shared_ptr<T>>> LoadFromCloudAsync(bool isImportData) {
        CloudCopy<std::shared_ptr<T>> copy = co_await ReadCloudCopyAsync(isImportData);
        co_return {std::move(copy.value), copy.code};
    }
    /// The same, telling besides whether the copy is damaged.
    Task<CloudCopy<std::shared_ptr<T>>> ReadCloudCopyAsync(bool isImportData) {
        const auto keepAlive = weak_from_this().lock();
        const auto [value, code, damaged] = co_await Download(isImportData);
        co_return {ValueType().template Restore<T>(value), code, damaged};
    }

private:
    void RequireFit(const std::shared_ptr<void>& value) const override { ValueType().template Restore<T>(value); }
};

}  // namespace Orvane::Brel
