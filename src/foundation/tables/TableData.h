#pragma once

#include <string>
#include <utility>

#include "engine/core/Describe.h"

// What a table's row type is made of. See docs/tables.md.
//
//     struct ItemListData : ITableData {
//         std::int64_t MaxValue = 0;
//         std::vector<CRewardItem> RewardItem;
//         ORVANE_DESCRIBE(ItemListData, Id, StringId, MaxValue, RewardItem)
//
//         DataLoadResult PostLoad(const GameDataCenter& tables);        // optional
//         DataLoadResult Validate(const GameDataCenter& tables) const;  // optional
//     };

namespace Orvane::Brel {

/// The base of every row. Both keys are unique within a table.
struct ITableData {
    int Id = 0;
    std::string StringId;
};

/// A second base for rows that other rows refer to a group at a time.
struct IGroupingData {
    std::string GroupId;
};

/// The base of a row type `Self` that has no file: its table holds the rows of all tables derived from it.
template <class Self, class Base = ITableData>
struct AbstractRow : Base {
    using NearestAbstract = Self;
    using AbstractParent = Base;
};

/// What a `PostLoad` or `Validate` hook answers.
class DataLoadResult {
public:
    static DataLoadResult Success() { return DataLoadResult({}); }
    /// An empty message counts as success.
    static DataLoadResult Fail(std::string message) { return DataLoadResult(std::move(message)); }

    bool IsSuccess() const { return _message.empty(); }
    const std::string& Message() const { return _message; }

private:
    explicit DataLoadResult(std::string message) : _message(std::move(message)) {}

    std::string _message;
};

}  // namespace Orvane::Brel
