#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/csv/ValueType.h"
#include "foundation/tables/DataContainer.h"

namespace Orvane::Brel {

/// A table set as the loading code sees it, whatever its type: where each table goes and which hooks there are.
struct TableSet {
    /// A hook that the type does not declare is empty.
    using SetHook = std::function<DataLoadResult()>;
    using RowHook = std::function<DataLoadResult(void* row)>;

    struct Table {
        const ValueType& RowType() const { return listType->element(); }
        /// The name that a source knows the table by: that of the row type without "Data".
        std::string Name() const;

        std::string_view memberName;
        const ValueType* listType;
        std::function<void(RowIndex)> assign;
        RowHook postLoad;
        RowHook validate;
    };

    /// A new, empty `TDataCenter`.
    template <Described TDataCenter>
    static TableSet Create() {
        const auto center = std::make_shared<TDataCenter>();
        TableSet set{.dataCenter = center};
        if constexpr (requires { center->PostLoad(); }) set.postLoad = [center] { return center->PostLoad(); };
        if constexpr (requires { center->Validate(); }) set.validate = [center] { return center->Validate(); };
        ForEachMember(*center, [&](std::string_view name, auto& member) { set.Add(*center, name, member); });
        return set;
    }

    std::shared_ptr<void> dataCenter;
    /// In declaration order, which is the order of reading and of every later phase.
    std::vector<Table> tables;
    SetHook postLoad;
    SetHook validate;

private:
    template <class TDataCenter, class Row>
    void Add(TDataCenter& center, std::string_view name, DataContainer<Row>& container) {
        Table& table = tables.emplace_back(name, &ValueTypeOf<std::vector<Row>>());
        table.assign = [&container](RowIndex index) { container = DataContainer<Row>(std::move(index)); };
        if constexpr (requires(Row& row) { row.PostLoad(center); })
            table.postLoad = [&center](void* row) { return static_cast<Row*>(row)->PostLoad(center); };
        if constexpr (requires(Row& row) { row.Validate(center); })
            table.validate = [&center](void* row) { return static_cast<Row*>(row)->Validate(center); };
    }

    /// Anything else, an IgnoreLoadDataContainer included, is not loaded.
    template <class TDataCenter, class Other>
    void Add(TDataCenter&, std::string_view, Other&) {}
};

}  // namespace Orvane::Brel
