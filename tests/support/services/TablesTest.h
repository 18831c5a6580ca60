#pragma once

#include "services/tables/CustomGameDataCenter.h"
#include "services/tables/GameDataCenter.h"
#include "support/engine/EngineTest.h"

namespace Orvane {

/// A test with the shipped tables loaded. Its edits replace a table set and last until the test ends; rows and sets
/// fetched before an edit must not be used after it.
///
///     EditRow(&GameDataCenter::Common, "AD_GAME_CYCLE", [](CommonData& row) { row.Value = 1; });
class TablesTest : public EngineTest {
public:
    TablesTest() { RestoreTables(); }

    /// Makes the shipped tables the loaded ones again. The archive is read once per process.
    static void RestoreTables();

    template <class Set, class Row, class Edit>
    static void EditRows(Brel::DataContainer<Row> Set::* table, Edit edit) {
        auto set = std::make_shared<Set>(*TableLoader<Set>::Table());
        std::vector<Row> rows;
        for (const Row& row : (*set.*table).Values()) rows.push_back(row);
        edit(rows);
        *set.*table = Brel::DataContainer<Row>(std::move(rows));
        TableLoader<Set>::SetTable(std::move(set));
    }

    /// `key` is the `Id` or `StringId` of a row that exists.
    template <class Set, class Row, class Key, class Edit>
    static void EditRow(Brel::DataContainer<Row> Set::* table, Key key, Edit edit) {
        const int id = (TableLoader<Set>::Table()->*table).At(key).Id;
        EditRows(table, [&](std::vector<Row>& rows) { edit(*std::ranges::find(rows, id, &Row::Id)); });
    }

    template <class Set, class Row, class Key>
    static void RemoveRow(Brel::DataContainer<Row> Set::* table, Key key) {
        const int id = (TableLoader<Set>::Table()->*table).At(key).Id;
        EditRows(table, [&](std::vector<Row>& rows) { rows.erase(std::ranges::find(rows, id, &Row::Id)); });
    }
};

}  // namespace Orvane
