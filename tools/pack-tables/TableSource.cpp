/*
 * Joins the CSV files of one table into a single text with one header, and keeps for each line of
 * that text the place it came from. Files pass one by one through the header check, and their rows
 * are then unquoted, numbered if the table is a folder, checked and written out again. The columns
 * of the first header, the row count and the keys seen are shared by all files, so later files are
 * judged against earlier ones. Faults are collected, and reading goes on with the next row or file
 * where it can.
 */
#include "pack-tables/TableSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "engine/core/FileBytes.h"
#include "engine/core/Strings.h"
#include "foundation/csv/CsvExceptions.h"
#include "foundation/csv/CsvStream.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

std::string Place(const fs::path& file, int line) {
    return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

/// A cell as spreadsheets write it: quotes around it go, and a doubled one inside is one.
std::string ValueOf(const std::string& cell) {
    // A cell `"say ""hi"""` becomes `say "hi"`; one without quotes at both ends stays as it is.
    if (!cell.starts_with('"') || !cell.ends_with('"')) return cell;
    return Strings::Replace(std::string_view(cell).substr(1, cell.size() - 2), "\"\"", "\"");
}

}  // namespace

// The table's path takes index 0 of `_origins`, so that the first line of the text, counted from
// 1, finds its origin at index 1.
TableSource::TableSource(const fs::path& path) : _isFolder(fs::is_directory(path)), _origins{path.string()} {
    // A directory is listed in no particular order. The set sorts the paths, which keeps the row
    // numbers given in `AddRow` the same from run to run.
    std::set<fs::path> files;
    if (!_isFolder) {
        files.insert(path);
    } else {
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.path().extension() == ".csv") files.insert(entry.path());
    }
    if (files.empty()) Report(Origin(0), "the folder has no CSV file");

    for (const fs::path& file : files) {
        try {
            // An exception ends only this file: the rows already added from it stay, and the files
            // after it are still read.
            ReadFile(file);
        } catch (const Brel::CsvConvertException& error) {
            Report(Place(file, error.Problems().front().line), error.what());
        }
    }
}

void TableSource::ReadFile(const fs::path& file) {
    const std::string text = ReadFileBytes(file);
    Brel::CsvStream stream(text);
    if (!ReadHeader(stream, file)) return;
    while (stream.Read()) {
        const std::string origin = Place(file, stream.LineNumber());
        AddRow(stream.GetRawRowData(), origin);
    }
}

// The first header sets the columns for the whole table. A later file whose header differs is left
// out entirely, because its cells would land in the wrong columns.
bool TableSource::ReadHeader(Brel::CsvStream& stream, const fs::path& file) {
    const std::string header =
        _isFolder ? fmt::format("Id,{}", stream.GetHeaderRow("StringId")) : std::string(stream.GetHeaderRow("Id"));
    const std::string origin = Place(file, stream.LineNumber());
    const auto columns = Strings::Split(header, ',');
    if (_columns.empty()) {
        _columns = columns;
        AppendLine(header, origin);
        AppendLine("~", origin);  // The reader skips the line under the header.
    } else if (columns != _columns) {
        Report(origin, "the header differs from that of " + Origin(1));
        return false;
    }

    // Only a single file has a line of notes under its header. It is consumed here, so that the
    // loop in `ReadFile` starts at the first row; in a folder's file the rows follow the header at
    // once.
    if (!_isFolder && stream.Read()) {
        const std::string place = Place(file, stream.LineNumber());
        if (std::isdigit(static_cast<unsigned char>(stream.GetRawRowData().front()[0])))
            Report(place, "the line under the header is for notes and is never read, but this one looks like a row");
    }
    return true;
}

void TableSource::AddRow(std::vector<std::string> cells, const std::string& origin) {
    std::ranges::transform(cells, cells.begin(), ValueOf);
    // The number runs on across files: after three rows in the first file, the next file starts
    // with 4. A row that is rejected below still uses up its number.
    if (_isFolder) cells.insert(cells.begin(), std::to_string(++_rowCount));
    // In a row that passes, surplus cells are empty and missing ones belong to columns that are
    // not read, so resizing it to the header further down loses nothing.
    if (!FitsHeader(cells, origin)) return;
    CheckKeys(cells, origin);
    const std::string& id = cells.front();
    int number = 0;
    // The whole cell must be a number: "12a" stops before its end and gets no origin. With a
    // repeated number, `emplace` keeps the first row's place.
    if (const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
        error == std::errc() && end == id.data() + id.size())
        _rowOrigins.emplace(number, origin);

    // Notes are for the designers, and are not shipped.
    cells.resize(_columns.size());
    // Cells are emptied rather than removed, so that the others stay under their columns.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (_columns[i].starts_with('~')) cells[i].clear();
    try {
        AppendLine(Brel::CsvStream::FormatRow(cells), origin);
    } catch (const Brel::CsvConvertException& error) {
        Report(origin, error.what());
    }
}

bool TableSource::FitsHeader(const std::vector<std::string>& values, const std::string& origin) {
    const std::size_t shared = std::min(values.size(), _columns.size());
    const auto isRead = [](const std::string& column) { return !column.empty() && !column.starts_with('~'); };
    // With the header `Id,Text,~Note`, the row `1,Hi` fits, since only a note is missing. Under
    // `Id,Text`, the row `1,Hello, you` has a third cell that is not empty, which is how an
    // unquoted comma shows.
    const bool tooFew = std::any_of(_columns.begin() + shared, _columns.end(), isRead);
    const bool tooMany = !std::all_of(values.begin() + shared, values.end(), std::mem_fn(&std::string::empty));
    if (!tooFew && !tooMany) return true;
    // The `Id` added to a folder's rows is not in the file, so it is taken off both counts in the
    // message.
    const std::size_t added = _isFolder ? 1 : 0;
    Report(origin, fmt::format("the row has {} cells, but the header has {}{}", values.size() - added,
                               _columns.size() - added, tooMany ? "; a text with a comma needs quotes" : ""));
    return false;
}

void TableSource::CheckKeys(const std::vector<std::string>& values, const std::string& origin) {
    for (std::size_t i = 0; i < std::min(values.size(), _columns.size()); ++i) {
        if (_columns[i] != "Id" && _columns[i] != "StringId") continue;
        // The column's name is part of the key, so an `Id` of 5 and a `StringId` of "5" do not
        // clash. A repeated key is reported, but its row still goes into the text.
        const auto [first, isNew] = _keyOrigins.emplace(fmt::format("{} \"{}\"", _columns[i], values[i]), origin);
        if (!isNew) Report(origin, fmt::format("{} is already used at {}", first->first, first->second));
    }
}

void TableSource::AppendLine(std::string_view text, const std::string& origin) {
    _text.append(text).append("\n");
    // A quoted cell may hold line breaks. A row with one break takes up two lines and gets two
    // equal origins; otherwise the origins of all later lines would shift.
    _origins.insert(_origins.end(), std::ranges::count(text, '\n') + 1, origin);
}

void TableSource::Report(const std::string& origin, std::string_view message) {
    _problems.push_back(fmt::format("{}: {}", origin, message));
}

}  // namespace Orvane
