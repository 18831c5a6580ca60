#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "foundation/crypto/SecurityAgent.h"
#include "foundation/tables/InMemoryDataLoader.h"

namespace Orvane::Brel {

/// The ways to get at tables. Each reads its whole source at once, and throws if any part of it cannot be read.
namespace DataLoaderFactory {

using Loader = std::shared_ptr<InMemoryDataLoader>;

/// A table is named like its entry without ".csv". An empty `password` is none; without an agent the entries are plain.
Loader CreateFromZipFile(const std::filesystem::path& zipFilePath, const std::string& password,
                         const SecurityAgent* securityAgent);
Loader CreateFromZipStream(std::istream& stream, const std::string& password, const SecurityAgent* securityAgent);
Task<Loader> CreateFromZipUrl(std::string zipFileUrl, std::string password, std::optional<SecurityAgent> securityAgent);

/// A table is named like its file without the extension. Subfolders are not searched.
Loader CreateFromCsv(const std::filesystem::path& folderPath);
Loader CreateFromOds(const std::filesystem::path& folderPath);
/// `converter` gives the table text of a file that matches `searchPattern`, and runs on several threads at once.
Loader CreateFromFolder(const std::filesystem::path& folderPath, const std::string& searchPattern,
                        const std::function<std::string(const std::filesystem::path&)>& converter);

}  // namespace DataLoaderFactory
}  // namespace Orvane::Brel
