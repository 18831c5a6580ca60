/*
 * Ties one typed value to a file and, if configured, to a cloud copy. A save turns the value into
 * text, enciphers it if there is a cipher, and writes the file; a load runs the same steps
 * backwards. An upload sends the bytes of the file, not the value in memory, so save to the file
 * first. Downloads are read by the same Deserialize as files, and the value is replaced only once
 * that has succeeded.
 */
#include "foundation/storage/DataStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "foundation/crypto/Cryptography.h"

namespace Orvane::Brel {

namespace {

using Files = Service<Platform::IFiles>;

BrelCloudErrorCode ReportUnknown(const IDataStorage& storage, const std::exception& error) {
    Log::Warning(Format("The cloud copy of {0} was not transferred: {1}", storage.FileName(), error.what()));
    return BrelCloudErrorCode::Unknown;
}

}  // namespace

IDataStorage::IDataStorage(std::string directory, std::string fileName, StoredType valueType,
                           std::optional<BrelCloudConfig> config)
    : _directory(std::move(directory)), _fileName(std::move(fileName)), _valueType(std::move(valueType)) {
    if (!config) return;
    // Has to precede emplace, because BrelCloudSystem throws for a blank name.
    if (Strings::IsBlank(config->CloudFileName)) config->CloudFileName = _fileName;
    _cloud.emplace(*config);
}

std::string IDataStorage::FullName() const {
    return Strings::IsBlank(_directory) ? _fileName : _directory + "/" + _fileName;
}

Task<> IDataStorage::SaveFromFileAsync() {
    const Platform::FileContent content = FileContent();
    Files::Get().Write(content.file, content.bytes);
    co_return;
}

Platform::FileContent IDataStorage::FileContent() const {
    return FileContentJob()();
}

std::function<Platform::FileContent()> IDataStorage::FileContentJob() const {
    // Serializing here, before the job exists, fixes the content: later changes to the value do
    // not reach the job. The job captures no `this`, so it may also outlive the storage.
    std::string text = _valueType.Serialize(_value.get());
    // A cipher serves one call at a time, so the job has one of its own.
    auto crypto = Crypto ? std::make_shared<Cryptography>(*Crypto) : nullptr;
    return [file = FullName(), text = std::move(text), crypto = std::move(crypto)] {
        return Platform::FileContent{file, crypto ? crypto->GetEncrypt(text) : text};
    };
}

Task<> IDataStorage::LoadFromFileAsync() {
    _value = Deserialize(ReadFile());
    co_return;
}

Task<BrelCloudErrorCode> IDataStorage::SaveFromCloudAsync() {
    if (!_cloud) throw std::logic_error("CloudSystem");
    // Null when no shared_ptr owns the storage; the caller must then keep it alive until the task
    // ends.
    const auto keepAlive = weak_from_this().lock();
    try {
        // ReadFile runs before the upload starts, so a missing file ends the call without touching
        // the cloud. A missing folder is a different error type and ends as Unknown.
        co_return co_await _cloud->SaveAsync(ReadFile());
    } catch (const FileNotFoundError&) {
        // Never written yet, beside records that were: there is nothing to push, and nothing is wrong.
        co_return BrelCloudErrorCode::Success;
    } catch (const std::exception& error) {
        co_return ReportUnknown(*this, error);
    }
}

Task<CloudCopy<std::shared_ptr<void>>> IDataStorage::Download(bool isImportData) {
    if (!_cloud) throw std::logic_error("CloudSystem");
    if (!Crypto) throw std::logic_error("Crypto");
    const auto [bytes, code] = co_await _cloud->LoadAsync();
    if (code != BrelCloudErrorCode::Success) co_return {.code = code};
    // The limit is 2 << 20, or 2,097,152 bytes; a copy of exactly that size is still read.
    if (bytes.size() > MaxRecordBytes) {
        Log::Warning(Format("The cloud copy of {0} holds {1} bytes, more than a record can", FileName(), bytes.size()));
        co_return {.code = BrelCloudErrorCode::Unknown, .damaged = true};
    }
    try {
        // An empty object is a success with a null value, and with `isImportData` it therefore
        // clears the current value.
        auto value = bytes.empty() ? nullptr : Deserialize(bytes);
        // Copies the pointer, not the object: after an import the storage and the caller share one
        // value.
        if (isImportData) _value = value;
        co_return {.value = std::move(value)};
    } catch (const std::exception& error) {
        co_return {.code = ReportUnknown(*this, error), .damaged = true};
    }
}

std::string IDataStorage::ReadFile() const {
    const Platform::IFiles& files = Files::Get();
    // Checked before the file, so that callers can tell a missing folder from a file never
    // written.
    if (!Strings::IsBlank(_directory) && !files.FolderExists(_directory)) throw DirectoryNotFoundError(_directory);
    if (!files.FileExists(FullName())) throw FileNotFoundError(FullName());
    return files.Read(FullName(), MaxRecordBytes);
}

std::shared_ptr<void> IDataStorage::Deserialize(std::string_view bytes) const {
    const std::string text = Strings::DecodeText(bytes);
    auto value = _valueType.Deserialize(Crypto ? Crypto->GetDecrypt(text) : text);
    // Refuses a value here that Restore would otherwise reject only later, in Value(). The
    // std::bad_cast leaves a download marked as damaged.
    RequireFit(value);
    return value;
}

}  // namespace Orvane::Brel
