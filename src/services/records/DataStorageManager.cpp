/*
 * Keeps the list of record storages and loads, saves and uploads them as a group. A load builds
 * new storages apart from the list and enters them once all loads have ended. Saving gathers the
 * contents of the files and hands them over in a single write, whereas uploads succeed or fail one
 * by one. Download and Upload turn exceptions into error codes, so a caller has to read the code
 * to learn of a failure.
 */
#include "services/records/DataStorageManager.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/Workers.h"
#include "foundation/connectivity/BrelInternet.h"
#include "foundation/storage/DataStorageProvider.h"
#include "services/records/RecordRecovery.h"

namespace Orvane {
namespace {

using Code = Brel::BrelCloudErrorCode;

constexpr float CloudPushSeconds = 7;

void LogMoment(std::string_view what) {
    Log::Info(Format("{0} {1:F2}", what, Time::Unscaled()));
}

/// For the error being handled.
Code CodeOfError() {
    // Must be called from within a catch block: the bare throw below raises the current exception
    // again to sort it by type, and without one it would end the program.
    Log::Warning(DescribeError(std::current_exception()));
    try {
        throw;
    } catch (const Brel::BrelCloudSystemException& error) {
        return error.ErrorCode();
    } catch (...) {
        return Code::Unknown;
    }
}

}  // namespace

std::string DataStorageConfig::FullName() const {
    return Brel::DataStorageProvider::FolderOf(Directory) + '/' + FileName;
}

DataStorageManager& DataStorageManager::Instance() {
    return Global<DataStorageManager>();
}

Task<int> DataStorageManager::LoadConfigWithStorage(bool isClearStorage, Cipher crypto,
                                                    std::vector<DataStorageConfig> configs) {
    return LoadAll(RecordRecovery::LoadLocalFirst, isClearStorage, std::move(crypto), std::move(configs));
}

Task<int> DataStorageManager::LoadConfigWithCloud(bool isClearStorage, Cipher crypto,
                                                  std::vector<DataStorageConfig> configs) {
    return LoadAll(RecordRecovery::LoadCloudFirst, isClearStorage, std::move(crypto), std::move(configs));
}

// Both public loads come here and differ only in `load`, the function that fills one storage.
Task<int> DataStorageManager::LoadAll(Task<> (*load)(Storage), bool isClearStorage, Cipher crypto,
                                      std::vector<DataStorageConfig> configs) {
    std::vector<Storage> loaded;
    std::vector<Task<>> loads;
    loaded.reserve(configs.size());
    loads.reserve(configs.size());
    for (const DataStorageConfig& config : configs)
        loads.push_back(load(loaded.emplace_back(NewStorage(config, crypto))));
    std::exception_ptr failure;
    try {
        co_await WhenAll(std::move(loads));
    } catch (...) {
        // Some files may have been replaced, so the old storages must go all the same.
        failure = std::current_exception();
    }
    // Until this point FindStorage still answers from the old list. With 3 storages held and 2
    // configs, the count becomes 2 with clearing and 5 without. Clearing also happens when there
    // are no configs and the answer is -1.
    if (isClearStorage) _storages.clear();
    _storages.insert(_storages.end(), loaded.begin(), loaded.end());
    // The caller gets the error only after the list has changed, so after a failed load the list
    // already holds the new storages.
    if (failure) std::rethrow_exception(failure);
    co_return configs.empty() ? -1 : StorageCount();
}

Task<> DataStorageManager::StartSaveAllAsync(std::vector<Platform::FileContent> also) {
    LogMoment("start StartSaveAllAsync");
    // The list is passed as a copy, so changes to _storages do not affect a save that is under
    // way.
    co_await SaveTogether(_storages, std::move(also));
    LogMoment("end StartSaveAllAsync");
}

Task<> DataStorageManager::SaveTogether(std::vector<Storage> storages, std::vector<Platform::FileContent> also) {
    // A stage's stars and the stage itself, say, live in two records, and a crash must not keep one without the other.
    std::vector<Platform::FileContent> files = std::move(also);
    files.reserve(files.size() + storages.size());
    // Each file's key takes a while to derive, so the files are enciphered side by side; the save still ends here.
    std::vector<std::future<Platform::FileContent>> enciphered;
    enciphered.reserve(storages.size());
    for (const Storage& storage : storages) enciphered.push_back(Workers::Get().Run(storage->FileContentJob()));
    // Waits for each job in turn and throws again what the job threw. As this comes before the
    // write, a single failed encipherment means that no file is written.
    for (auto& file : enciphered) files.push_back(file.get());
    Service<Platform::IFiles>::Get().WriteTogether(files);
    // Nothing above suspends; this statement is what makes the function a coroutine.
    co_return;
}

Task<> DataStorageManager::StartSaveAllCloudAsync() {
    try {
        if (!co_await Brel::BrelInternet::StaticShared().CheckConnectivityAsync()) co_return;
        LogMoment("start StartSaveAllCloudAsync");
        // A single failed upload does not reach the handler below, since Upload has already made a
        // code of it and UploadAll drops that code.
        co_await WithTimeout(Uninterrupted(UploadAll()), CloudPushSeconds);
        LogMoment("end StartSaveAllCloudAsync");
    } catch (...) {
        LogMoment("canceled SaveAllCloudAsync");
    }
}

Task<> DataStorageManager::UploadAll() const {
    std::vector<Task<>> uploads;
    // Upload takes its storage by value, so the storage stays alive for a running upload even if
    // the list is cleared meanwhile.
    for (const Storage& storage : _storages)
        if (storage->CloudSystem()) uploads.push_back(IgnoreResult(Upload(storage)));
    return WhenAll(std::move(uploads));
}

DataStorageManager::Storage DataStorageManager::NewStorage(const DataStorageConfig& config, Cipher crypto) {
    // The null is the initial value: the storage holds no record until a load or SetValue provides
    // one.
    return Brel::DataStorageProvider::CreateStorage(config.FileName, nullptr, config.BaseType, config.Directory,
                                                    config.CloudConfig, std::move(crypto));
}

DataStorageManager::Storage DataStorageManager::CreateStorage(const DataStorageConfig& config, Cipher crypto,
                                                              const std::shared_ptr<Brel::IDataSource>& data) {
    const Storage storage = NewStorage(config, std::move(crypto));
    // Set before the storage joins the list, so that a search finds it with its value.
    storage->SetValue(data);
    AddStorage(storage);
    return storage;
}

DataStorageManager::Storage DataStorageManager::CreateStorage(const std::string& directory, std::string fileName,
                                                              const std::shared_ptr<Brel::IDataSource>& localData,
                                                              Brel::StoredType baseType, Cipher crypto,
                                                              std::optional<Brel::BrelCloudConfig> config) {
    Storage storage = Brel::DataStorageProvider::CreateStorage(std::move(fileName), localData, std::move(baseType),
                                                               directory, std::move(config), std::move(crypto));
    AddStorage(storage);
    return storage;
}

Task<> DataStorageManager::ClearStorage(bool isSaving) {
    if (isSaving) {
        // If writing the files throws, the list is left as it was and the records stay in memory.
        // Failed uploads do not prevent the clearing, and unlike StartSaveAllCloudAsync this sets
        // no time limit on them.
        co_await StartSaveAllAsync();
        co_await UploadAll();
    }
    _storages.clear();
}

Task<> DataStorageManager::TestDeleteCloudData() {
    // Storages without a cloud side keep their values.
    for (const Storage& storage : _storages)
        if (storage->CloudSystem()) storage->SetValue(nullptr);
    return UploadAll();
}

DataStorageManager::Storage DataStorageManager::FindStorage(const Brel::StoredType& type) const {
    // When two storages hold the same type, the earlier one answers, and the later one stays
    // hidden until the first is removed.
    const auto found = std::ranges::find_if(_storages, [&](const Storage& each) { return each->ValueType() == type; });
    return found == _storages.end() ? nullptr : *found;
}

Task<Brel::CloudResult<std::shared_ptr<Brel::IDataSource>>> DataStorageManager::Download(Storage storage,
                                                                                         bool isImportData) {
    // A null storage is ordinary input here: the templates pass on what FindStorage answers.
    if (!storage) co_return {.code = Code::StorageNotFound};
    try {
        // The await has to stand inside the try; if the task were handed on unawaited, its
        // exception would pass this handler by.
        co_return co_await storage->LoadFromCloudAsync(isImportData);
    } catch (...) {
        co_return {.code = CodeOfError()};
    }
}

Task<Code> DataStorageManager::Upload(Storage storage) {
    if (!storage) co_return Code::StorageNotFound;
    try {
        // A record that may not be uploaded now answers TaskIsBusy, and SaveFromCloudAsync is not
        // called.
        co_return RecordRecovery::MayUpload(*storage) ? co_await storage->SaveFromCloudAsync() : Code::TaskIsBusy;
    } catch (...) {
        co_return CodeOfError();
    }
}

void DataStorageManager::Remove(const Storage& storage, bool isRemoveFile) {
    // The file goes first, so if its removal throws, the storage is still listed. `storage` must
    // not be a reference to an element of _storages, because erasing moves the elements while it
    // compares them; RemoveStorage passes a separate copy.
    if (storage && isRemoveFile) Service<Platform::IFiles>::Get().Remove(storage->FullName());
    std::erase(_storages, storage);
}

}  // namespace Orvane
