#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

/// A table of plain CSV text, without quoting, whose rows are keyed by the number in their first cell. Asking for a
/// row or column that is not there logs a warning and gives a default; a cell that does not parse throws FormatError.
class CsvData {
public:
    using Rows = std::map<int, std::vector<std::string>>;

    /// In a message table the second column keeps its commas. Throws std::invalid_argument for a repeated column or id.
    CsvData(std::string_view text, bool isMessageTable);

    bool GetBool(int key, const std::string& column) const;
    /// The smallest integer for an empty cell.
    int GetInt(int key, const std::string& column) const;
    std::uint32_t GetUInt(int key, const std::string& column) const;
    std::string GetString(int key, const std::string& column) const;
    float GetFloat(int key, const std::string& column) const;
    double GetDouble(int key, const std::string& column) const;
    /// The numbers of a cell like "1^2.5", by position.
    std::optional<std::map<int, float>> GetFloatDic(int key, const std::string& column) const;

    const Rows& GetAllData() const { return _data; }
    /// -1 for an unknown column.
    int GetIndex(const std::string& column) const;
    std::vector<int> GetAllIndex() const;
    bool GetKeyCheck(const std::string& column) const { return _key.contains(column); }
    int GetLength() const { return static_cast<int>(_data.size()); }

private:
    const std::string* Cell(int key, const std::string& column, std::string_view warning) const;

    Rows _data;
    std::map<std::string, int> _key;
};

/// Loads the tables in `assets/resources/CSV/` as they are asked for, and keeps them.
class CsvManager {
public:
    /// Null when there is no such file.
    std::shared_ptr<const CsvData> GetData(const std::string& key);
    void RemoveData(const std::string& key);

private:
    std::map<std::string, std::shared_ptr<const CsvData>> _dataBase;
};

}  // namespace Orvane
