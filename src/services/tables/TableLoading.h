#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "foundation/tables/DataLoaderFactory.h"
#include "foundation/tables/DataService.h"
#include "services/tables/TableLoader.h"

namespace Orvane {

/// Loads both table sets from the shipped archive, unless they are loaded. Fails with the reason if either cannot be.
Task<> LoadAllDataCenter();

/// Whether something worked, and if not, why.
struct TableLoadOutcome {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Copies shipped table files to the player's data folder, from where they are read.
namespace TableFiles {

inline constexpr std::string_view ZipFileName = "/zip.zip";

struct Copy {
    bool isCopied = false;
    std::string copiedPath;
};

/// `fileName` begins with "/". A failure is logged and leaves an earlier copy as it was.
Copy CopyTableStreamingToDataPathForAndroid(std::string_view fileName);
/// Copies a CSV file for each table of `set`, named after its member without "Data".
void CopyTableStreamingToDataPathForAndroid(const Brel::TableSet& set);

}  // namespace TableFiles

/// Fills TableLoader<TDataCenter>. A set that has loaded is never loaded again.
template <std::derived_from<ITableDataCenter> TDataCenter>
class TableLoading {
public:
    /// Loads from a fresh copy of the shipped archive or, when that cannot be made, from the one in the folder `path`.
    static Task<TableLoadOutcome> LoadDataZip(std::string path, std::string password, Brel::SecurityAgent agent) {
        if (IsLoaded()) co_return {};
        try {
            const auto copy = TableFiles::CopyTableStreamingToDataPathForAndroid(TableFiles::ZipFileName);
            const std::string archive = copy.isCopied ? copy.copiedPath : path.append(TableFiles::ZipFileName);
            // Unpacking and deciphering the archive is most of the work, and it shares nothing with the frames.
            co_return co_await Load(co_await OffMainThread<Brel::DataLoaderFactory::Loader>([archive, password, agent] {
                return Brel::DataLoaderFactory::CreateFromZipFile(archive, password, &agent);
            }));
        } catch (...) {
            Log::Exception();
            co_return {DescribeError(std::current_exception())};
        }
    }

    /// Loads from the archive at `path` itself. One that cannot be opened fails the task.
    static Task<TableLoadOutcome> LoadDataTableData(std::filesystem::path path, Brel::SecurityAgent agent) {
        if (IsLoaded()) co_return {};
        co_return co_await Load(Brel::DataLoaderFactory::CreateFromZipFile(path, {}, &agent));
    }

private:
    static bool IsLoaded() {
        if (!TableLoader<TDataCenter>::Table()) return false;
        Log::Info("이미 로드된 테이블 타입 입니다 " + std::string(TDataCenter::DescribedName));
        return true;
    }

    static Task<TableLoadOutcome> Load(std::shared_ptr<Brel::IDataLoader> loader) {
        const Brel::LoadResult result = co_await Brel::DataService<TDataCenter>::LoadAll(std::move(loader));
        if (result)
            TableLoader<TDataCenter>::SetTable(Brel::DataService<TDataCenter>::GetDataCenter());
        else
            Log::Error("데이터 로드 실패 " + result.ErrorMessage);
        co_return {result.ErrorMessage};
    }
};

}  // namespace Orvane
