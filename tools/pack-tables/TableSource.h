#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

namespace Brel {
class CsvStream;
}

/// One table as a designer keeps it, a file or a folder of files, turned into the text that the game's reader takes.
/// It remembers where each line came from, so that a problem can name its file and line.
class TableSource {
public:
    explicit TableSource(const std::filesystem::path& path);

    /// Without the rows that could not be split into the header's cells; empty if there is no header.
    const std::string& Text() const { return _text; }
    /// What is wrong with the shape of the rows and with their keys, each as "file:line: message".
    const std::vector<std::string>& Problems() const { return _problems; }
    /// "file:line" for a line of Text(); the table's path for line 0.
    const std::string& Origin(int line) const { return _origins.at(line); }
    /// "file:line" of each row, by its `Id`.
    const std::map<int, std::string>& RowOrigins() const { return _rowOrigins; }

private:
    void ReadFile(const std::filesystem::path& file);
    bool ReadHeader(Brel::CsvStream& stream, const std::filesystem::path& file);
    void AddRow(std::vector<std::string> cells, const std::string& origin);
    bool FitsHeader(const std::vector<std::string>& values, const std::string& origin);
    void CheckKeys(const std::vector<std::string>& values, const std::string& origin);
    void AppendLine(std::string_view text, const std::string& origin);
    void Report(const std::string& origin, std::string_view message);

    const bool _isFolder;
    std::vector<std::string> _columns;
    int _rowCount = 0;
    std::map<std::string, std::string> _keyOrigins;
    std::map<int, std::string> _rowOrigins;
    std::string _text;
    std::vector<std::string> _origins;
    std::vector<std::string> _problems;
};

}  // namespace Orvane
