#include "foundation/csv/CsvStream.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "foundation/csv/CsvExceptions.h"
#include "foundation/csv/StringResources.h"

namespace Orvane::Brel {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The rule for quotes within a row. Calls `onSeparator` with the position of each comma outside quotes, and answers
/// whether `text` ends inside quotes. Inside quotes a backslash and a quote are text, and so is the character after
/// them, unexamined.
bool ScanQuotes(std::string_view text, auto&& onSeparator) {
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inQuotes && text.substr(i).starts_with("\\\""))
            i += 2;
        else if (text[i] == '"')
            inQuotes = !inQuotes;
        else if (text[i] == ',' && !inQuotes)
            onSeparator(i);
    }
    return inQuotes;
}

/// A row goes on over the next line while it holds an odd number of quotes, escaped ones too.
bool IsOdd(std::string_view line) {
    return std::ranges::count(line, '"') % 2 != 0;
}

std::vector<std::string> SplitCells(std::string_view row) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    const auto endCell = [&](std::size_t end) {
        while (start < end && row[start] == ' ') ++start;
        cells.emplace_back(row.substr(start, end - start));
        start = end + 1;
    };
    if (ScanQuotes(row, endCell)) throw CsvConvertException("invalid csv file format!");
    endCell(row.size());
    return cells;
}

void Unquote(std::string& cell) {
    const auto first = cell.find('"');
    if (first != std::string::npos) cell = cell.substr(first + 1, cell.rfind('"') - first - 1);
}

/// Whether `cell`, quotes and all, stays in one piece when it is read: every line break falls where the row's count of
/// quotes is odd, the count is even at its end, and every comma is inside quotes.
bool StaysWhole(std::string cell) {
    bool odd = false;
    for (const char c : cell) {
        if (c == '"') odd = !odd;
        if ((c == '\r' || c == '\n') && !odd) return false;
    }
    if (odd) return false;
    std::ranges::replace_if(cell, [](char c) { return c == '\r' || c == '\n'; }, ',');
    bool split = false;
    return !ScanQuotes(cell, [&](std::size_t) { split = true; }) && !split;
}

}  // namespace

CsvStream::CsvStream(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    for (int number = 1; !text.empty(); ++number) {
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        if (end > 0) _lines.push_back({text.substr(0, end), number});
        text.remove_prefix(end);
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
}

std::string_view CsvStream::GetHeaderRow(std::string_view firstColumnName) {
    const std::string prefix = fmt::format("{},", firstColumnName);
    const auto header =
        std::ranges::find_if(_lines, [&](const Line& line) { return Strings::Trim(line.text).starts_with(prefix); });
    if (header == _lines.end())
        throw CsvNotFoundHeaderRowException(std::string(StringResources::NotFoundHeaderRowIndex));
    _linePosition = header - _lines.begin();
    return header->text;
}

std::vector<std::string> CsvStream::GetRowData() {
    auto cells = GetRawRowData();
    std::for_each(cells.begin(), cells.end() - 1, Unquote);
    return cells;
}

std::vector<std::string> CsvStream::GetRawRowData() {
    return SplitCells(JoinRowLines());
}

std::string CsvStream::JoinRowLines() {
    const std::size_t first = _linePosition;
    std::string row(_lines.at(first).text);
    for (bool odd = IsOdd(row); odd;) {
        if (!Read())
            throw CsvConvertException(fmt::format("csv file Parsing failed!. line.{}", first), _lines[first].number);
        const std::string_view line = _lines[_linePosition].text;
        odd ^= IsOdd(line);
        row.append("\n").append(line);
    }
    return row;
}

std::string CsvStream::FormatRow(std::span<const std::string> values) {
    std::string row;
    bool quoted = false;
    for (const std::string& value : values) {
        if (&value != values.data()) row += ',';
        quoted = value.starts_with(' ') || value.find_first_of(",\"\r\n") != std::string::npos;
        const std::string cell = quoted ? '"' + value + '"' : value;
        if (!StaysWhole(cell))
            throw CsvConvertException(fmt::format("a cell cannot hold these quotes; use “ and ”. value:[{}]", value));
        row += cell;
    }
    // A last cell would keep its quotes, so an empty one follows it.
    if (quoted) row += ',';
    return row;
}

}  // namespace Orvane::Brel
