/*
 * Gathers table texts from an archive or a folder into one map by table name and hands it to an
 * InMemoryDataLoader. The archive variants differ only in how they get the bytes and meet in
 * CreateFromZipBytes; the folder variants differ in pattern and converter and meet in
 * CreateFromFolder. Both routes add their tables through AddTable, so two sources for one name end
 * in an exception. Parsing of rows is left to the loader.
 */
#include "foundation/tables/DataLoaderFactory.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <istream>
#include <iterator>
#include <thread>

#include <fnmatch.h>

#include "engine/core/FileBytes.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "foundation/tables/OdsConverter.h"
#include "foundation/tables/ZipArchive.h"
#include "platform/Web.h"

namespace Orvane::Brel::DataLoaderFactory {
namespace {

namespace fs = std::filesystem;

// Refuses a second text instead of letting one file hide another: in one archive, entries "Item"
// and "Item.csv" both stand for the table "Item".
void AddTable(InMemoryDataLoader::ContentMap& tables, const std::string& name, std::string_view text) {
    if (!tables.emplace(name, text).second) throw std::invalid_argument("two files hold the table " + name);
}

Loader CreateFromZipBytes(std::string_view bytes, const std::string& password, const SecurityAgent* agent) {
    InMemoryDataLoader::ContentMap tables;
    for (const auto& [name, content] : ZipArchive::Read(bytes, password)) {
        // The agent works on decoded text, not on the raw bytes of the entry, so decoding has to
        // come first.
        const std::string text = Strings::DecodeText(content);
        AddTable(tables, Strings::Replace(name, ".csv", ""), agent ? agent->Decrypt(text) : text);
    }
    return std::make_shared<InMemoryDataLoader>(std::move(tables));
}

}  // namespace

Loader CreateFromZipFile(const fs::path& zipFilePath, const std::string& password, const SecurityAgent* securityAgent) {
    // The shipped archive is a few hundred kilobytes; one copied into the data folder may have been tampered with.
    constexpr std::uintmax_t ArchiveBytes = 64 << 20;
    return CreateFromZipBytes(ReadFileBytes(zipFilePath, ArchiveBytes), password, securityAgent);
}

Loader CreateFromZipStream(std::istream& stream, const std::string& password, const SecurityAgent* securityAgent) {
    return CreateFromZipBytes(std::string(std::istreambuf_iterator<char>(stream), {}), password, securityAgent);
}

// Takes its arguments by value, because references could dangle once the coroutine is suspended.
// The agent pointer passed on below refers to the coroutine's own copy.
Task<Loader> CreateFromZipUrl(std::string zipFileUrl, std::string password,
                              std::optional<SecurityAgent> securityAgent) {
    const auto response = co_await Service<Platform::IWeb>::Get().Get({.url = std::move(zipFileUrl)});
    if (!response.IsSuccess())
        throw Platform::WebError("The table archive was refused with status " + std::to_string(response.status));
    co_return CreateFromZipBytes(response.body, password, securityAgent ? &*securityAgent : nullptr);
}

Loader CreateFromCsv(const fs::path& folderPath) {
    return CreateFromFolder(folderPath, "*.csv",
                            [](const fs::path& file) { return Strings::DecodeText(ReadFileBytes(file)); });
}

Loader CreateFromOds(const fs::path& folderPath) {
    return CreateFromFolder(folderPath, "*.ods", OdsConverter::ConvertToCsv);
}

Loader CreateFromFolder(const fs::path& folderPath, const std::string& searchPattern,
                        const std::function<std::string(const fs::path&)>& converter) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folderPath))
        if (entry.is_regular_file() && fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            files.push_back(entry.path());

    // Sized before any worker starts, so each one writes to its own element and no lock is needed.
    std::vector<std::string> texts(files.size());
    std::atomic<std::size_t> next = 0;
    const auto convertRemaining = [&] {
        // The atomic counter hands each index to exactly one worker, so a slow file holds up only
        // the worker that took it. Every worker stops at its first index past the end.
        for (std::size_t i = next++; i < files.size(); i = next++) texts[i] = converter(files[i]);
    };
    // hardware_concurrency may answer 0 when the number is unknown; without the lower bound no
    // worker would start and all texts would stay empty.
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(files.size(), processors));
    for (auto& worker : workers) worker = std::async(std::launch::async, convertRemaining);
    // Rethrows what a converter threw. The remaining futures then wait in their destructors, and
    // they are destroyed before the locals that their workers use.
    for (auto& worker : workers) worker.get();

    InMemoryDataLoader::ContentMap tables;
    for (std::size_t i = 0; i < files.size(); ++i) AddTable(tables, files[i].stem(), texts[i]);
    return std::make_shared<InMemoryDataLoader>(std::move(tables));
}

}  // namespace Orvane::Brel::DataLoaderFactory
