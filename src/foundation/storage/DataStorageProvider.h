/*
 * Hands out storages in a shared_ptr, which is what lets them stay alive through their transfers.
 * The CreateStorage templates end in the overload that is no template and give out the value as an
 * IDataSource, while CreateExplicitStorage builds a DataStorage of `T` directly. A new storage
 * holds the value it was given; an existing file is read only when the caller loads it.
 */
#pragma once

#include "foundation/storage/DataStorage.h"

/// Makes storages whose files lie in the persistent data folder, or in `subDirectory` of it.
namespace Orvane::Brel::DataStorageProvider {

// Only puts the path together and creates no folder.
std::string FolderOf(std::string_view subDirectory);

/// `data` may be null.
std::shared_ptr<DataStorage<IDataSource>> CreateStorage(std::string fileName, const std::shared_ptr<IDataSource>& data,
                                                        StoredType baseType, std::string_view subDirectory = {},
                                                        std::optional<BrelCloudConfig> config = {},
                                                        std::shared_ptr<Cryptography> crypto = {});

// `data` must point to exactly a `T`: for an object of a class derived from it, SetValue throws
// std::bad_cast.
template <std::derived_from<IDataSource> T>
auto CreateStorage(std::string fileName, const std::shared_ptr<T>& data, std::string_view subDirectory = {},
                   std::optional<BrelCloudConfig> config = {}, std::shared_ptr<Cryptography> crypto = {}) {
    if (!data) throw std::invalid_argument("data");
    // The StoredType argument selects the overload above, as it does not convert to a string_view.
    return CreateStorage(std::move(fileName), data, StoredType::Of<T>(), subDirectory, std::move(config),
                         std::move(crypto));
}

/// Holding a new `T`.
template <std::derived_from<IDataSource> T>
auto CreateStorage(std::string fileName, std::string_view subDirectory = {}, std::optional<BrelCloudConfig> config = {},
                   std::shared_ptr<Cryptography> crypto = {}) {
    return CreateStorage(std::move(fileName), std::make_shared<T>(), subDirectory, std::move(config),
                         std::move(crypto));
}

/// Holding a new `T`, and handing it out as one.
template <class T>
auto CreateExplicitStorage(std::string fileName, std::string_view subDirectory = {},
                           std::optional<BrelCloudConfig> config = {}, std::shared_ptr<Cryptography> crypto = {}) {
    auto storage = std::make_shared<DataStorage<T>>(FolderOf(subDirectory), std::move(fileName), std::make_shared<T>(),
                                                    std::move(config));
    storage->Crypto = std::move(crypto);
    return storage;
}

}  // namespace Orvane::Brel::DataStorageProvider
