#pragma once

#include <memory>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/tables/TableData.h"

namespace Orvane::Brel {

/// The rows of one table in their order, with both lookups. Immutable; copies share the rows.
class RowIndex {
public:
    RowIndex() = default;
    /// `owner` keeps the rows alive. Throws std::invalid_argument, naming every key that occurs twice.
    RowIndex(std::vector<const ITableData*> rows, std::shared_ptr<const void> owner);

    std::span<const ITableData* const> Rows() const;
    const ITableData* Find(int id) const;
    const ITableData* Find(std::string_view stringId) const;
    /// Throw std::out_of_range, naming `table` and the key, for a row that is not there.
    const ITableData& At(int id, std::string_view table) const;
    const ITableData& At(std::string_view stringId, std::string_view table) const;

private:
    struct State;
    std::shared_ptr<const State> _state;
};

/// A read-only table. A table set is a struct that describes one of these for each of its tables.
template <class Row>
class DataContainer {
public:
    using RowType = Row;

    DataContainer() = default;
    explicit DataContainer(RowIndex index) : _index(std::move(index)) {}
    explicit DataContainer(std::vector<Row> rows) {
        const auto owner = std::make_shared<const std::vector<Row>>(std::move(rows));
        std::vector<const ITableData*> pointers;
        for (const Row& row : *owner) pointers.push_back(&row);
        _index = RowIndex(std::move(pointers), owner);
    }

    /// The row with this `Id` or `StringId`, or null.
    const Row* GetData(int id) const { return static_cast<const Row*>(_index.Find(id)); }
    const Row* GetData(std::string_view stringId) const { return static_cast<const Row*>(_index.Find(stringId)); }
    bool TryGetData(int id, const Row*& row) const { return (row = GetData(id)) != nullptr; }

    /// A row that has to exist; throws std::out_of_range, naming table and key, when it does not.
    const Row& At(int id) const { return static_cast<const Row&>(_index.At(id, Row::DescribedName)); }
    const Row& At(std::string_view id) const { return static_cast<const Row&>(_index.At(id, Row::DescribedName)); }

    /// All rows in table order, as a random-access range of `const Row&`.
    auto Values() const { return std::ranges::transform_view(_index.Rows(), &AsRow); }
    int Count() const { return static_cast<int>(_index.Rows().size()); }

    std::vector<const Row*> ToList() const {
        std::vector<const Row*> rows;
        for (const ITableData* row : _index.Rows()) rows.push_back(&AsRow(row));
        return rows;
    }

private:
    static const Row& AsRow(const ITableData* row) { return static_cast<const Row&>(*row); }

    RowIndex _index;
};

/// A table of a set that loading leaves empty.
template <class Row>
struct IgnoreLoadDataContainer : DataContainer<Row> {};

}  // namespace Orvane::Brel
