#pragma once

#include <span>

#include "services/tables/CustomGameDataCenter.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableRules.h"

namespace Orvane {

/// One run of the table rules: the tables, the tests that many rules share, and the faults found so far.
class TableCheck {
public:
    /// What a fault is reported against: a row or a whole table.
    class Place {
    public:
        template <std::derived_from<Brel::ITableData> Row>
        Place(const Row& row) : _rowType(Row::DescribedName), _row(&row) {}
        template <class Row>
        Place(const Brel::DataContainer<Row>&) : _rowType(Row::DescribedName) {}

        /// For example "ItemList 100 (ItemName_Heart)".
        std::string Name() const;
        /// Where the row was written, or empty.
        std::string Origin(const RowLocator& locate) const;

    private:
        std::string_view _rowType;
        const Brel::ITableData* _row = nullptr;
    };

    TableCheck(const GameDataCenter& gameTables, const CustomGameDataCenter& boardTables, RowLocator locate = {})
        : game(gameTables), board(boardTables), _locate(std::move(locate)) {}

    /// Reports `fault` unless `holds`, which it answers.
    bool Require(Place place, bool holds, std::string_view fault);
    void Positive(Place place, std::string_view column, std::int64_t value);

    // The id has to name a row of its table.
    void Item(Place place, int itemId);
    void Buff(Place place, int buffId);
    void Box(Place place, int boxId);
    void Product(Place place, int productId);
    void Text(Place place, std::string_view key);
    /// As `Text`, for a column that may stay empty.
    void OptionalText(Place place, std::string_view key);

    /// A positive amount of an item that exists.
    void Reward(Place place, const CRewardItem& reward);
    void Rewards(Place place, std::span<const CRewardItem> rewards);

    /// The ids count up from `first` in row order, over at least `leastCount` rows.
    template <class Row>
    void Numbered(const Brel::DataContainer<Row>& table, int first, int leastCount = 1) {
        int expected = first;
        for (const Row& row : table.Values())
            if (!HasId(row, row.Id, expected++)) return;
        HasRows(table, table.Count(), leastCount);
    }

    /// Each row's value in the column is above that of the row before it.
    template <class Row>
    void Ascending(const Brel::DataContainer<Row>& table, int Row::* column) {
        const Row* previous = nullptr;
        for (const Row& row : table.Values()) {
            Require(row, !previous || previous->*column < row.*column, "is out of ascending order");
            previous = &row;
        }
    }

    const std::vector<std::string>& Faults() const { return _faults; }

    const GameDataCenter& game;
    const CustomGameDataCenter& board;

private:
    bool HasId(Place place, int id, int expected);
    void HasRows(Place place, int count, int leastCount);

    RowLocator _locate;
    std::vector<std::string> _faults;
};

/// Settings, items, buffs, products and boxes.
void CheckEconomyRules(TableCheck& check);
/// Lobby pages, continues and the events.
void CheckLobbyRules(TableCheck& check);
/// Stages, blocks, lessons, tunables and balls.
void CheckBoardRules(TableCheck& check);
/// Every text in every language.
void CheckTextRules(TableCheck& check);

}  // namespace Orvane
