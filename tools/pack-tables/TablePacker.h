#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/crypto/SecurityAgent.h"
#include "foundation/tables/InMemoryDataLoader.h"
#include "foundation/tables/TableSet.h"

namespace Orvane {

/// Checks the tables in a folder against the sets that will read them, and makes the archive that the game ships.
class TablePacker {
public:
    /// Reads and checks every table. If they are sound, `sets` are loaded from them just as the game would.
    TablePacker(const std::filesystem::path& folder, const std::vector<Brel::TableSet>& sets);

    /// Everything that is wrong, with file and line where there is one.
    const std::vector<std::string>& Problems() const { return _problems; }
    /// The bytes of the archive: one enciphered entry for each table.
    std::string Archive(const Brel::SecurityAgent& agent) const;
    /// "file:line" of a table's row, so that a fault found in the loaded rows can point at the cell; empty when the
    /// table has no such row.
    std::string RowOrigin(std::string_view table, int id) const;

private:
    void ReadTable(const std::filesystem::path& folder, const Brel::TableSet::Table& table);
    void ReportStrayFiles(const std::filesystem::path& folder);

    Brel::InMemoryDataLoader::ContentMap _texts;
    std::map<std::string, std::map<int, std::string>, std::less<>> _rowOrigins;
    std::vector<std::string> _problems;
};

}  // namespace Orvane
