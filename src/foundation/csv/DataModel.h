#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/csv/Column.h"
#include "foundation/csv/CsvStream.h"

namespace Orvane::Brel {

/// Ties a column, and those below it, to its run of cells in one table.
class ColumnBinder {
public:
    using Cells = std::span<const std::string>;

    ColumnBinder(const Column& column, const CsvSerializerSettings& settings);

    /// Takes the column's header cells if they start at the reader's position, and moves the reader past them.
    bool TryConsumeHeader(CsvHeaderReader& reader);
    /// Fills the column's member of `owner` from `cells`, the cells of the enclosing class or row.
    void BindValue(void* owner, Cells cells, InvalidValueCapture& errors) const;

    /// The position after the column's last cell; 0 while it is unbound.
    std::size_t End() const { return _start + _count; }
    void CollectUnbound(std::vector<std::string_view>& paths) const;

private:
    std::size_t ConsumeChildren(Cells header);
    bool Fill(void* value, Cells cells, InvalidValueCapture& errors) const;
    void AddListValue(void* list, Cells cells, InvalidValueCapture& errors) const;

    const Column& _column;
    const CsvSerializerSettings& _settings;
    std::vector<ColumnBinder> _children;
    std::size_t _start = 0;
    std::size_t _count = 0;
};

/// The columns of a row type for the length of one parse: bound to the header once, then used for every row.
class DataModel {
public:
    DataModel(const ValueType& rowType, const CsvSerializerSettings& settings);
    DataModel(const DataModel&) = delete;

    /// Throws CsvMissingMemberException, naming `headerLine`, when the header and the columns differ.
    void BindColumnIndex(CsvHeaderReader reader, int headerLine);
    void ReadRow(void* row, ColumnBinder::Cells cells, InvalidValueCapture& errors) const;

private:
    const ValueType& _rowType;
    const CsvSerializerSettings& _settings;
    const std::vector<Column> _columns;
    std::vector<ColumnBinder> _binders;
    std::size_t _cellsNeeded = 0;
};

}  // namespace Orvane::Brel
