/*
 * Joins folder paths and assembles a storage from its parts, without reading or writing a file.
 */
#include "foundation/storage/DataStorageProvider.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace Orvane::Brel::DataStorageProvider {

// With a root of "/data", "runs" gives "/data/runs" and a blank name gives "/data".
std::string FolderOf(std::string_view subDirectory) {
    const std::string root = Service<Platform::IFiles>::Get().DataFolder().string();
    return Strings::IsBlank(subDirectory) ? root : Format("{0}/{1}", root, subDirectory);
}

std::shared_ptr<DataStorage<IDataSource>> CreateStorage(std::string fileName, const std::shared_ptr<IDataSource>& data,
                                                        StoredType baseType, std::string_view subDirectory,
                                                        std::optional<BrelCloudConfig> config,
                                                        std::shared_ptr<Cryptography> crypto) {
    auto storage = std::make_shared<DataStorage<IDataSource>>(FolderOf(subDirectory), std::move(fileName), data,
                                                              std::move(baseType), std::move(config));
    // The constructor takes no cipher, so it is set here, before anyone can save or load. Null
    // means plain text on disk, and makes cloud downloads throw std::logic_error.
    storage->Crypto = std::move(crypto);
    return storage;
}

}  // namespace Orvane::Brel::DataStorageProvider
