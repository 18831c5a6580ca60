/*
 * Splits CSV text into rows of string cells once, and converts a cell to a number or flag each
 * time it is asked for. The getters share Cell() for the lookup and its warning, and Parsed() for
 * the conversion. CsvManager builds the tables on demand and hands out shared, read-only pointers
 * to them.
 */
#include "foundation/plain/CsvManager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Orvane {
namespace {

void Warn(std::string_view kind, int key, std::string_view column) {
    Log::Warning(Format("{0} : {1} {2}", kind, key, column));
}

template <class Number>
Number Parsed(std::optional<Number> (*parse)(std::string_view), const std::string& cell) {
    if (const std::optional<Number> number = parse(cell)) return *number;
    throw FormatError("Not a number: \"" + cell + '"');
}

}  // namespace

CsvData::CsvData(std::string_view text, bool isMessageTable) {
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(text, "\r", ""), '\n');
    if (lines.empty()) return;
    // The map's size before the insertion is the column's position, so the first name gets 0.
    for (const std::string& name : Strings::Split(lines[0], ','))
        if (!_key.emplace(name, static_cast<int>(_key.size())).second)
            throw std::invalid_argument("The column " + name + " is repeated");

    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // A backslash followed by n becomes a line break only now, after the text was cut into
        // lines, so it cannot split a row.
        std::vector<std::string> cells = Strings::Split(Strings::Replace(lines[i], "\\n", "\n"), ',');
        // Joins the message's pieces again: "7,Hi, Bob" was cut into "7", "Hi" and " Bob", and
        // cells[1] becomes "Hi, Bob". The pieces after it stay in the row.
        if (isMessageTable && cells.size() > 2) cells[1] = Strings::Join({cells.begin() + 1, cells.end()}, ",");
        // A row whose first cell is not an integer is skipped silently.
        if (const std::optional<int> id = ParseInt(cells[0]); id && !_data.emplace(*id, std::move(cells)).second)
            throw std::invalid_argument(Format("The row {0} is repeated", *id));
    }
}

// The pointer refers into the table and lives no longer than it. A row too short to reach the
// column counts as a missing cell.
const std::string* CsvData::Cell(int key, const std::string& column, std::string_view warning) const {
    const auto row = _data.find(key);
    const auto index = _key.find(column);
    if (row != _data.end() && index != _key.end() && index->second < std::ssize(row->second))
        return &row->second[index->second];
    Warn(warning, key, column);
    return nullptr;
}

bool CsvData::GetBool(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "boolKeyError");
    if (!cell) return false;
    if (cell->empty()) {
        Warn("boolDataError", key, column);
        return false;
    }
    if (*cell == "TRUE" || *cell == "FALSE") return *cell == "TRUE";
    // Other text must be a number, whose fraction is dropped: "1.9" is true and "0.5" is false.
    // "2" logs a warning and is false.
    const double number = std::trunc(Parsed(ParseDouble, *cell));
    if (number != 0 && number != 1) Warn("boolValueError", key, column);
    return number == 1;
}

int CsvData::GetInt(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "intKeyError");
    if (!cell) return 0;
    if (!cell->empty()) return Parsed(ParseInt, *cell);
    Warn("intDataError", key, column);
    return std::numeric_limits<int>::min();
}

std::uint32_t CsvData::GetUInt(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "intKeyError");
    // Parsed as 64 bits so that values above the int range, such as 4000000000, get through. A
    // missing cell gives 0, which is in range, so the throw below is reached only with a cell to
    // name.
    const std::int64_t number = cell ? Parsed(ParseLong, *cell) : 0;
    if (!std::in_range<std::uint32_t>(number)) throw FormatError("Out of range: " + *cell);
    return static_cast<std::uint32_t>(number);
}

std::string CsvData::GetString(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "StringError");
    return cell ? *cell : "ErrorString!!";
}

float CsvData::GetFloat(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "floatError");
    return cell ? Parsed(ParseFloat, *cell) : 0;
}

double CsvData::GetDouble(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "doubleError");
    return cell ? Parsed(ParseDouble, *cell) : 0;
}

std::optional<std::map<int, float>> CsvData::GetFloatDic(int key, const std::string& column) const {
    const std::string* cell = Cell(key, column, "FloatDicError");
    if (!cell) return std::nullopt;
    std::map<int, float> numbers;
    // The map's size before each insertion is the key: "1^2.5" gives 0 → 1 and 1 → 2.5.
    for (const std::string& part : Strings::Split(*cell, '^'))
        numbers.emplace(static_cast<int>(numbers.size()), Parsed(ParseFloat, part));
    return numbers;
}

int CsvData::GetIndex(const std::string& column) const {
    if (GetKeyCheck(column)) return _key.at(column);
    Log::Warning("indexError : " + column);
    return -1;
}

// Ids come in ascending order, as the map sorts them, and not in file order.
std::vector<int> CsvData::GetAllIndex() const {
    std::vector<int> ids;
    for (const auto& [id, cells] : _data) ids.push_back(id);
    return ids;
}

// A missing file is not remembered, so each request looks for it and logs again. If the table's
// constructor throws, nothing is stored either.
std::shared_ptr<const CsvData> CsvManager::GetData(const std::string& key) {
    if (const auto loaded = _dataBase.find(key); loaded != _dataBase.end()) return loaded->second;
    const std::string path = "resources/CSV/" + key + ".csv";
    if (!Assets::Find(path)) {
        Log::Error(key + " is no csv file");
        Log::Warning(key + " is no have File!!!");
        return nullptr;
    }
    // The name alone decides the format: keys that begin with "Message" are read as message
    // tables.
    auto table = std::make_shared<const CsvData>(Strings::DecodeText(Assets::Read(path)), key.starts_with("Message"));
    return _dataBase[key] = std::move(table);
}

// Tables already handed out stay alive through their shared pointers; the next GetData() loads the
// file anew.
void CsvManager::RemoveData(const std::string& key) {
    if (_dataBase.erase(key) == 0) Log::Warning(key + " is no have key!!!");
}

}  // namespace Orvane
