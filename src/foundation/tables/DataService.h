#pragma once

#include <memory>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Task.h"
#include "foundation/tables/DiagnasticReporter.h"
#include "foundation/tables/IDataLoader.h"
#include "foundation/tables/TableSet.h"

namespace Orvane::Brel {

/// Reads every table of `set`, then binds references and runs the hooks: the set's PostLoad, the rows' PostLoad, the
/// set's Validate, the rows' Validate. A step reports all its problems, and the first step that has any is the last.
Task<LoadResult> LoadTableSet(TableSet set, std::shared_ptr<IDataLoader> loader);

/// Loads the table set `TDataCenter` once and keeps it.
template <class TDataCenter>
class DataService {
public:
    /// Later calls answer the first outcome, even a failure, and read nothing.
    static Task<LoadResult> LoadAll(std::shared_ptr<IDataLoader> loader) {
        if (const auto& cached = Global<State>().loadResult) co_return *cached;
        const TableSet set = TableSet::Create<TDataCenter>();
        LoadResult result = co_await LoadTableSet(set, std::move(loader));

        // A load that overlapped this one may have finished first, and its set may already be in use.
        State& state = Global<State>();
        if (!state.loadResult) {
            if (result) state.dataCenter = std::static_pointer_cast<const TDataCenter>(set.dataCenter);
            state.loadResult = std::move(result);
        }
        co_return *state.loadResult;
    }

    /// Null until a load has succeeded.
    static std::shared_ptr<const TDataCenter> GetDataCenter() { return Global<State>().dataCenter; }

private:
    struct State {
        std::optional<LoadResult> loadResult;
        std::shared_ptr<const TDataCenter> dataCenter;
    };
};

}  // namespace Orvane::Brel
