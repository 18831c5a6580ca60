#pragma once

#include <memory>

#include "engine/core/Global.h"

namespace Orvane {

/// Marks a table set: a struct that describes one `Brel::DataContainer` for each of its tables.
struct ITableDataCenter {};

/// Holds one loaded table set. TableLoading.h fills it at start-up.
template <class TDataCenter>
class TableLoader {
public:
    /// The set, or null until it has loaded.
    static const TDataCenter* Table() { return Global<Loaded>().set.get(); }

    /// Makes `set` the one that every reader gets.
    static void SetTable(std::shared_ptr<const TDataCenter> set) { Global<Loaded>().set = std::move(set); }

private:
    struct Loaded {
        std::shared_ptr<const TDataCenter> set;
    };
};

}  // namespace Orvane
