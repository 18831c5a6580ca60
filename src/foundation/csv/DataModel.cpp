/*
 * Matches header cells to the members of a row type and fills rows from cells. DataModel holds a
 * tree of ColumnBinders that mirrors the columns; BindColumnIndex has to run before ReadRow, as it
 * fixes where each binder's cells start and how many there are. BindValue and Fill then follow the
 * same tree for each row, cutting the cells down to each binder's share. Positions are relative to
 * the parent's share, not to the whole row.
 */
#include "foundation/csv/DataModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/csv/CsvConvert.h"
#include "foundation/csv/InvalidValueCapture.h"
#include "foundation/csv/StringResources.h"

namespace Orvane::Brel {
namespace {

bool OfferHeader(std::vector<ColumnBinder>& binders, CsvHeaderReader& reader) {
    return std::ranges::any_of(binders, [&](ColumnBinder& binder) { return binder.TryConsumeHeader(reader); });
}

/// How many cells at the start of `header` are repetitions of its first `groupSize` cells.
std::size_t RunLength(ColumnBinder::Cells header, std::size_t groupSize) {
    // With Id,Count,Id,Count,Name and a group of 2, the run is 4. A group size of 0 would never
    // end, so the caller rules it out.
    std::size_t length = groupSize;
    while (length + groupSize <= header.size() &&
           std::ranges::equal(header.first(groupSize), header.subspan(length, groupSize)))
        length += groupSize;
    return length;
}

std::string Listed(const std::vector<std::string_view>& names) {
    return fmt::format("\n- {}", fmt::join(names, ", "));
}

}  // namespace

ColumnBinder::ColumnBinder(const Column& column, const CsvSerializerSettings& settings)
    : _column(column), _settings(settings) {
    for (const Column& child : column.children) _children.emplace_back(child, settings);
}

bool ColumnBinder::TryConsumeHeader(CsvHeaderReader& reader) {
    // A binder takes header cells once, so a second cell of the same name is offered on and ends
    // up unmatched if no other binder wants it.
    if (_count > 0) return false;
    if (_children.empty())
        _count = reader.Peek() == _column.field->name ? 1 : 0;
    else
        _count = ConsumeChildren(reader.Remaining());
    if (_count == 0) return false;
    _start = reader.Index();
    reader.Advance(_count);
    return true;
}

std::size_t ColumnBinder::ConsumeChildren(Cells header) {
    CsvHeaderReader reader(header);
    // The members of a class may come in any order but must be adjacent, since the first cell that
    // no child takes ends the group.
    while (reader.CanRead() && OfferHeader(_children, reader)) {
    }
    const std::size_t taken = reader.Index();
    return taken > 0 && _column.type->kind == ValueKind::List ? RunLength(header, taken) : taken;
}

void ColumnBinder::CollectUnbound(std::vector<std::string_view>& paths) const {
    if (_count == 0) paths.push_back(_column.path);
    for (const ColumnBinder& child : _children) child.CollectUnbound(paths);
}

void ColumnBinder::BindValue(void* owner, Cells cells, InvalidValueCapture& errors) const {
    if (_count > 0) Fill(_column.field->In(owner), cells.subspan(_start, _count), errors);
}

bool ColumnBinder::Fill(void* value, Cells cells, InvalidValueCapture& errors) const {
    const ValueType& type = *_column.type;
    if (type.kind == ValueKind::Class) {
        type.reset(value);
        for (const ColumnBinder& child : _children) child.BindValue(value, cells, errors);
    } else if (type.kind == ValueKind::List) {
        type.reset(value);
        const std::size_t groupSize = _children.front().End();
        // RunLength counted whole groups only, so the cells divide evenly: 1,5,2,9 in groups of 2
        // gives (1,5) and (2,9).
        for (; !cells.empty(); cells = cells.subspan(groupSize)) AddListValue(value, cells.first(groupSize), errors);
    } else {
        return _column.Convert(cells.front(), value, _settings, errors);
    }
    return true;
}

void ColumnBinder::AddListValue(void* list, Cells cells, InvalidValueCapture& errors) const {
    // A group with no text adds nothing, so 1,,3 gives two elements; an empty integer cell would
    // otherwise become a 0.
    if (std::ranges::all_of(cells, &std::string::empty)) return;
    const ValueType& type = *_column.type;
    const ValueKind kind = type.element().kind;
    // Rows hold lists of numbers, texts, enumerations and rows only; any other list is a mistake in the row's type.
    if (kind == ValueKind::Boolean || kind == ValueKind::DateTime || kind == ValueKind::List)
        throw CsvConvertException(
            fmt::format("[{}] a table cannot hold a {}: its elements must be numbers, texts, "
                        "enumerations or rows",
                        _column.path, type.Name()));

    const std::size_t size = type.size(list);
    type.resize(list, size + 1);
    // Fill is called directly because the element shares the list's field, and BindValue would
    // look that field up inside the element. A leaf that fails has its slot taken away again; a
    // class element stays even when one of its members fails.
    if (!_children.front().Fill(type.at(list, size), cells, errors)) type.resize(list, size);
}

DataModel::DataModel(const ValueType& rowType, const CsvSerializerSettings& settings)
    : _rowType(rowType), _settings(settings), _columns(Column::Map(rowType)) {
    for (const Column& column : _columns) _binders.emplace_back(column, settings);
}

void DataModel::BindColumnIndex(CsvHeaderReader reader, int headerLine) {
    std::vector<std::string_view> unmatched;
    std::size_t boundCount = 0;
    while (reader.CanRead()) {
        const std::string_view cell = reader.Peek();
        // Empty header cells are passed over only once all binders are bound; before that they
        // count as unexpected.
        const bool skipped =
            cell.starts_with(_settings.SkipColumnPrefix) || (cell.empty() && boundCount == _binders.size());
        if (!skipped && OfferHeader(_binders, reader)) {
            ++boundCount;
            // A row has to reach only as far as the last bound column: Id,Name,~Note needs 2
            // cells.
            _cellsNeeded = reader.Index();
            continue;
        }
        if (!skipped) unmatched.push_back(cell);
        reader.Advance();
    }

    std::vector<std::string_view> unbound;
    for (const ColumnBinder& binder : _binders) binder.CollectUnbound(unbound);
    if (unbound.empty() && unmatched.empty()) return;
    if (_settings.MissingMemberHandling == EMissingMemberHandling::IGNORE) return;

    std::string message = fmt::format(StringResources::MissingMemberExceptionHeadline, _rowType.Name());
    if (!unbound.empty()) message += '\n' + fmt::format(StringResources::RemainUnbindedColumn, Listed(unbound));
    if (!unmatched.empty()) message += '\n' + fmt::format(StringResources::UnexpectedHeader, Listed(unmatched));
    throw CsvMissingMemberException(message, headerLine);
}

void DataModel::ReadRow(void* row, ColumnBinder::Cells cells, InvalidValueCapture& errors) const {
    // A short row is recorded and left unfilled, and reading goes on with the next.
    if (cells.size() < _cellsNeeded) return errors.WrongCellCount(cells.size(), _cellsNeeded);
    for (const ColumnBinder& binder : _binders) binder.BindValue(row, cells, errors);
}

}  // namespace Orvane::Brel
