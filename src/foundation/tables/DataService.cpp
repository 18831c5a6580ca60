/*
 * Carries out the load of one table set, with everything it gathers held in a TableSetLoad that
 * lives as long as the coroutine. Each concrete table is read, kept alive in shared storage, given
 * to its container and entered in the registry. The abstract tables are then filled from the
 * registry, and references are bound through it before any hook runs. Problems go to one reporter,
 * whose error text decides whether the next phase starts and whether the load succeeded.
 */
#include "foundation/tables/DataService.h"

#include <fmt/format.h>

#include "foundation/tables/ReferenceBinder.h"

namespace Orvane::Brel {
namespace {

/// The state of one load of a table set.
class TableSetLoad {
public:
    explicit TableSetLoad(TableSet set) : _set(std::move(set)) {}

    // Tables are read one after another, since ReadTable keeps its section open while it waits and
    // the reporter allows just one at a time.
    Task<LoadResult> Run(std::shared_ptr<IDataLoader> loader) {
        for (const TableSet::Table& table : _set.tables)
            if (!table.RowType().isAbstract) co_await ReadTable(&table, loader);

        // The abstract tables are filled even after a table failed, so that their own duplicate keys are listed too.
        Guard([&] { FillAbstractTables(); });
        RunPhase([&] { MakeReferences(); });
        RunPhase([&] { RunHook(_set.postLoad); });
        RunPhase([&] { RunRowHooks(&TableSet::Table::postLoad); });
        RunPhase([&] { RunHook(_set.validate); });
        RunPhase([&] { RunRowHooks(&TableSet::Table::validate); });
        co_return LoadResult{!_reporter.HasErrors(), _reporter.WarningMessage(), _reporter.ErrorMessage()};
    }

private:
    // A table that was read and accepted. `table` points into `_set`, whose tables must therefore
    // stay in place, and `list` can only be accessed through that table's `listType`.
    struct LoadedTable {
        const TableSet::Table* table;
        std::shared_ptr<void> list;
    };

    // Turns a null answer or an exception into a report, so the remaining tables are still read
    // and one run lists the problems of all of them.
    Task<> ReadTable(const TableSet::Table* table, std::shared_ptr<IDataLoader> loader) {
        const std::string typeName = table->RowType().Name();
        const auto section = _reporter.BeginSection(typeName + "] ");
        try {
            if (auto list = co_await loader->LoadRows(table->Name(), table->listType))
                Keep({table, std::move(list)});
            else
                _reporter.Report(typeName + " load failed!.");
        } catch (const std::exception& error) {
            _reporter.Report(error);
        }
    }

    // Storage comes first because the container shares it as owner of the rows. If RowIndex throws
    // for a duplicate key, the rows reach neither the registry nor `_loaded`. `rows` is copied
    // into the index because the registry needs it afterwards.
    void Keep(LoadedTable loaded) {
        const auto& [table, list] = loaded;
        ReferenceRegistry::Rows rows;
        for (std::size_t i = 0; i < table->listType->size(list.get()); ++i)
            rows.push_back(table->RowType().asRow(table->listType->at(list.get(), i)));
        _storage->push_back(list);
        table->assign(RowIndex(rows, _storage));
        _registry.AddRange(table->RowType(), rows);
        _loaded.push_back(std::move(loaded));
    }

    /// A step after which the error text decides whether the next one runs.
    void RunPhase(const std::function<void()>& phase) {
        // One unknown reference reported during binding is enough to skip all hooks, since each
        // later phase finds the error text filled.
        if (!_reporter.HasErrors()) Guard(phase);
    }

    void Guard(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            _reporter.Report(error);
        }
    }

    // Takes the rows that concrete tables registered under the abstract type. Without any such
    // rows the container becomes an empty table, which is no error.
    void FillAbstractTables() {
        for (const TableSet::Table& table : _set.tables)
            if (table.RowType().isAbstract) table.assign(RowIndex(_registry.All(table.RowType()), _storage));
    }

    void MakeReferences() {
        for (const LoadedTable& loaded : _loaded) {
            // The binder opens and closes a section of its own while it is built, so it has to be
            // complete before ForEachRow opens one for a row.
            const ReferenceBinder binder(loaded.table->RowType(), _registry, _reporter);
            if (binder.HasPairs()) ForEachRow(loaded, [&](void* row) { binder.Bind(row); });
        }
    }

    void RunHook(const TableSet::SetHook& hook) {
        if (hook) ReportFailure(hook());
    }

    // `which` selects the PostLoad or the Validate hook of each table. Abstract tables are not in
    // `_loaded`, so a row is visited only through its concrete table.
    void RunRowHooks(TableSet::RowHook TableSet::Table::* which) {
        for (const LoadedTable& loaded : _loaded)
            if (const auto& hook = loaded.table->*which)
                ForEachRow(loaded, [&](void* row) { ReportFailure(hook(row)); });
    }

    void ReportFailure(const DataLoadResult& result) {
        if (!result.IsSuccess()) _reporter.Report(result.Message());
    }

    /// Visits each row inside a section that names it.
    void ForEachRow(const LoadedTable& loaded, const std::function<void(void*)>& visit) {
        const auto& [table, list] = loaded;
        const std::string typeName = table->RowType().Name();
        for (std::size_t i = 0; i < table->listType->size(list.get()); ++i) {
            void* row = table->listType->at(list.get(), i);
            const ITableData& keys = *table->RowType().asRow(row);
            // The summary is made before the visit and keeps the keys the row had then, even if a
            // hook changes them. Type Item, Id 7 and StringId "Sword" give "Item.7.Sword] ".
            const auto section = _reporter.BeginSection(fmt::format("{}.{}.{}] ", typeName, keys.Id, keys.StringId));
            visit(row);
        }
    }

    TableSet _set;
    DiagnasticReporter _reporter;
    ReferenceRegistry _registry;
    std::vector<LoadedTable> _loaded;
    /// Rows point to rows of other tables, so every container keeps all of them alive.
    std::shared_ptr<std::vector<std::shared_ptr<void>>> _storage =
        std::make_shared<std::vector<std::shared_ptr<void>>>();
};

}  // namespace

Task<LoadResult> LoadTableSet(TableSet set, std::shared_ptr<IDataLoader> loader) {
    TableSetLoad load(std::move(set));
    co_return co_await load.Run(std::move(loader));
}

}  // namespace Orvane::Brel
