#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Brel {

/// Walks over the rows of a table text, which has to outlive it. Empty lines do not count, not even inside quotes.
/// Inside quotes `\"` is two characters of text.
class CsvStream {
public:
    explicit CsvStream(std::string_view sourceText);

    /// Moves to the first line that begins with `firstColumnName` and a comma, and returns it untrimmed.
    std::string_view GetHeaderRow(std::string_view firstColumnName);
    void SkipRow(std::size_t count) { _linePosition += count; }
    /// Moves to the next line; false at the end of the text.
    bool Read() { return ++_linePosition < _lines.size(); }
    /// The number that an editor shows for the current line.
    int LineNumber() const { return _lines.at(_linePosition).number; }

    /// The cells of the row that starts at the current line; stops on that row's last line. A cell with quotes is what
    /// stands between its first and its last quote, but the last cell of a row keeps its quotes.
    std::vector<std::string> GetRowData();
    /// The same cells as they are written, quotes included.
    std::vector<std::string> GetRawRowData();

    /// The text of a row that reads back as `values`. Throws CsvConvertException for a value that the format cannot
    /// hold, such as one with a lone quote.
    static std::string FormatRow(std::span<const std::string> values);

private:
    struct Line {
        std::string_view text;
        int number;
    };

    std::string JoinRowLines();

    std::vector<Line> _lines;
    std::size_t _linePosition = 0;
};

/// A cursor over the cells of a header row, which have to outlive it. A header knows neither quotes nor trimming.
class CsvHeaderReader {
public:
    explicit CsvHeaderReader(std::span<const std::string> tokens) : _tokens(tokens) {}

    bool CanRead() const { return _index < _tokens.size(); }
    std::size_t Index() const { return _index; }
    std::string_view Peek() const { return _tokens[_index]; }
    void Advance(std::size_t count = 1) { _index += count; }
    /// The current cell and all after it.
    std::span<const std::string> Remaining() const { return _tokens.subspan(_index); }

private:
    std::span<const std::string> _tokens;
    std::size_t _index = 0;
};

}  // namespace Orvane::Brel
