#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/storage/DataStorage.h"
#include "foundation/storage/DataStorageProvider.h"

namespace Orvane {

using RecordStorage = Brel::DataStorage<Brel::IDataSource>;

/// Describes the storage of a record before it exists.
struct DataStorageConfig {
    std::string FileName;
    /// Under the data folder.
    std::string Directory;
    Brel::StoredType BaseType;
    std::optional<Brel::BrelCloudConfig> CloudConfig;

    std::string FullName() const;
};

/// Holds the storage of each record, and loads, saves and uploads them as a set. RecordRecovery.h has the rules by
/// which a load chooses between a file and its cloud copy.
class DataStorageManager {
public:
    using Storage = std::shared_ptr<RecordStorage>;
    using Cipher = std::shared_ptr<Brel::Cryptography>;

    static DataStorageManager& Instance();

    /// Each loads one storage for each config, side by side, and answers StorageCount, or -1 without configs. The list
    /// changes only when all have loaded, so nobody ever finds or saves a half-loaded record.
    Task<int> LoadConfigWithStorage(bool isClearStorage, Cipher crypto, std::vector<DataStorageConfig> configs);
    Task<int> LoadConfigWithCloud(bool isClearStorage, Cipher crypto, std::vector<DataStorageConfig> configs);
    /// Writes every file, and `also`, all or none.
    Task<> StartSaveAllAsync(std::vector<Platform::FileContent> also = {});
    /// Writes these files, and `also`, all or none.
    static Task<> SaveTogether(std::vector<Storage> storages, std::vector<Platform::FileContent> also = {});
    /// Uploads every record that may be uploaded. It never fails, and waits seven seconds at most.
    Task<> StartSaveAllCloudAsync();

    std::span<const Storage> GetStorages() const { return _storages; }
    int StorageCount() const { return static_cast<int>(_storages.size()); }
    void AddStorage(Storage storage) { _storages.push_back(std::move(storage)); }
    /// Each makes and adds a storage without loading it. Unlike DataStorageProvider, the folder comes first.
    Storage CreateStorage(const DataStorageConfig& config, Cipher crypto,
                          const std::shared_ptr<Brel::IDataSource>& data = {});
    Storage CreateStorage(const std::string& directory, std::string fileName,
                          const std::shared_ptr<Brel::IDataSource>& localData, Brel::StoredType baseType, Cipher crypto,
                          std::optional<Brel::BrelCloudConfig> config = {});
    /// Holding a new `T`.
    template <std::derived_from<Brel::IDataSource> T>
    Storage CreateStorage(const std::string& directory, std::string fileName, Cipher crypto,
                          std::optional<Brel::BrelCloudConfig> config = {}) {
        Storage storage = Brel::DataStorageProvider::CreateStorage<T>(std::move(fileName), directory, std::move(config),
                                                                      std::move(crypto));
        AddStorage(storage);
        return storage;
    }
    /// With `isSaving`, first writes and uploads all.
    Task<> ClearStorage(bool isSaving);
    /// Forgets the values in memory and uploads the files as they are.
    Task<> TestDeleteCloudData();

    /// Null when no storage holds exactly that type.
    Storage FindStorage(const Brel::StoredType& type) const;
    template <class T>
    Storage FindStorage() const {
        return FindStorage(Brel::StoredType::Of<T>());
    }
    /// Null when there is none. With `isCreate` a missing record is made, and a missing storage is an error.
    template <class T>
    std::shared_ptr<T> FindValue(bool isCreate = false) const {
        const Storage storage = FindStorage<T>();
        if (isCreate && !storage) throw std::logic_error(std::string(T::DescribedName) + " has not been loaded");
        if (isCreate && !storage->Value()) storage->SetValue(std::make_shared<T>());
        return storage ? std::static_pointer_cast<T>(storage->Value()) : nullptr;
    }
    /// Does nothing without a storage.
    template <class T>
    Task<> StartSaveAsync() const {
        if (const Storage storage = FindStorage<T>()) co_await storage->SaveFromFileAsync();
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadFromFileAsync() const {
        if (const Storage storage = FindStorage<T>()) co_await storage->LoadFromFileAsync();
        co_return FindValue<T>();
    }
    /// These two answer a code for every failure.
    template <class T>
    Task<Brel::CloudResult<std::shared_ptr<T>>> LoadFromCloudAsync(bool isImportData) const {
        const auto [value, code] = co_await Download(FindStorage<T>(), isImportData);
        co_return {std::static_pointer_cast<T>(value), code};
    }
    template <class T>
    Task<Brel::BrelCloudErrorCode> SaveFromCloudAsync() const {
        return Upload(FindStorage<T>());
    }
    template <class T>
    void RemoveStorage(bool isRemoveFile) {
        Remove(FindStorage<T>(), isRemoveFile);
    }

    /// A storage that is on no list.
    static Storage NewStorage(const DataStorageConfig& config, Cipher crypto);

private:
    Task<int> LoadAll(Task<> (*load)(Storage), bool isClearStorage, Cipher crypto,
                      std::vector<DataStorageConfig> configs);
    Task<> UploadAll() const;
    static Task<Brel::CloudResult<std::shared_ptr<Brel::IDataSource>>> Download(Storage storage, bool isImportData);
    static Task<Brel::BrelCloudErrorCode> Upload(Storage storage);
    void Remove(const Storage& storage, bool isRemoveFile);

    std::vector<Storage> _storages;
};

/// The player's record of that type, made if there is none yet. Do not keep it: an account link replaces it.
template <class T>
T& PlayerRecord() {
    return *DataStorageManager::Instance().FindValue<T>(true);
}

}  // namespace Orvane
