/*
 * Reads a folder of CSV tables, checks them against the sets that will load them, and keeps the
 * texts from which an encrypted archive can be made. The constructor does all the checking and
 * gathers problems in one list instead of stopping at the first. Each concrete table is read
 * through a `TableSource` and parsed on its own, then the folder is searched for names that no
 * table claimed. `Archive` and `RowOrigin` answer later from what was stored.
 */
#include "pack-tables/TablePacker.h"

#include <fmt/format.h>

#include "foundation/csv/CsvConvert.h"
#include "foundation/tables/DataService.h"
#include "foundation/tables/ZipArchive.h"
#include "pack-tables/TableSource.h"

namespace Orvane {

namespace fs = std::filesystem;

TablePacker::TablePacker(const fs::path& folder, const std::vector<Brel::TableSet>& sets) {
    for (const Brel::TableSet& set : sets)
        for (const auto& table : set.tables)
            if (!table.RowType().isAbstract) ReadTable(folder, table);
    ReportStrayFiles(folder);
    // Whole sets are loaded only from texts that passed alone, so what is reported below is what
    // the separate parsing did not find.
    if (!_problems.empty()) return;

    const auto loader = std::make_shared<Brel::InMemoryDataLoader>(_texts);
    for (const Brel::TableSet& set : sets)
        if (const Brel::LoadResult result = Brel::LoadTableSet(set, loader).Result(); !result)
            _problems.push_back(result.ErrorMessage);
}

void TablePacker::ReadTable(const fs::path& folder, const Brel::TableSet::Table& table) {
    // The entry is made before any check, so that `ReportStrayFiles` knows the name even if the
    // table turns out to be unusable.
    std::string& text = _texts[table.Name()];
    const fs::path parts = folder / table.Name();
    const fs::path file = folder / (table.Name() + ".csv");
    // Equal answers mean that both exist or neither does; a table must be exactly one of the two.
    if (fs::exists(file) == fs::is_directory(parts)) {
        _problems.push_back(file.string() +
                            (fs::exists(file) ? ": the table is also a folder" : ": the table is missing"));
        return;
    }

    const TableSource source(fs::exists(file) ? file : parts);
    _problems.insert(_problems.end(), source.Problems().begin(), source.Problems().end());
    text = source.Text();
    _rowOrigins[table.Name()] = source.RowOrigins();
    if (text.empty()) return;
    try {
        // The rows are dropped again: this parse is run for its errors, whose line numbers count
        // in the joined text until `Origin` turns them into places in the designer's files.
        const auto rows = table.listType->createList();
        Brel::CsvConvert::DeserializeInto(rows.get(), *table.listType, text, {.ReportBadBooleans = true});
    } catch (const Brel::CsvConvertException& error) {
        for (const auto& [line, message] : error.Problems())
            _problems.push_back(fmt::format("{}: {}", source.Origin(line), message));
    }
}

void TablePacker::ReportStrayFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if ((entry.is_directory() || path.extension() == ".csv") && !_texts.contains(path.stem().string()))
            _problems.push_back(path.string() + ": no table has this name");
    }
}

std::string TablePacker::RowOrigin(std::string_view table, int id) const {
    const auto rows = _rowOrigins.find(table);
    if (rows == _rowOrigins.end()) return {};
    const auto row = rows->second.find(id);
    return row == rows->second.end() ? std::string() : row->second;
}

std::string TablePacker::Archive(const Brel::SecurityAgent& agent) const {
    std::vector<Brel::ZipEntry> entries;
    // `_problems` is not looked at here, so the caller must check `Problems()` first.
    for (const auto& [name, text] : _texts) entries.push_back({name + ".csv", agent.Encrypt(text)});
    return Brel::ZipArchive::Write(entries);
}

}  // namespace Orvane
