/*
 * Turns failed tests into lines of text. The named tests come down to a lookup or a comparison
 * handed to `Require`, which alone adds to the list of faults. A fault neither throws nor ends the
 * run, so callers may go on testing the same row.
 */
#include "services/tables/rules/TableCheck.h"

#include <fmt/format.h>

namespace Orvane {

namespace {

// "ItemListData" becomes "ItemList"; a name without "Data" stays whole. The result is a view into
// the argument.
std::string_view TableOf(std::string_view rowType) {
    return rowType.substr(0, rowType.rfind("Data"));
}

}  // namespace

std::string TableCheck::Place::Name() const {
    const std::string_view table = TableOf(_rowType);
    return _row ? fmt::format("{} {} ({})", table, _row->Id, _row->StringId) : std::string(table);
}

std::string TableCheck::Place::Origin(const RowLocator& locate) const {
    return _row && locate ? locate(TableOf(_rowType), _row->Id) : std::string();
}

bool TableCheck::Require(Place place, bool holds, std::string_view fault) {
    if (holds) return true;
    // The locator is asked only after a failure. Without one, or for a whole table, the line
    // starts with the table's name.
    const std::string origin = place.Origin(_locate);
    _faults.push_back(fmt::format("{}{}{}: {}", origin, origin.empty() ? "" : ": ", place.Name(), fault));
    return false;
}

void TableCheck::Positive(Place place, std::string_view column, std::int64_t value) {
    Require(place, value > 0, fmt::format("{} must be above 0", column));
}

void TableCheck::Item(Place place, int itemId) {
    Require(place, game.ItemList.GetData(itemId), fmt::format("there is no item {}", itemId));
}

void TableCheck::Buff(Place place, int buffId) {
    Require(place, game.BuffList.GetData(buffId), fmt::format("there is no buff {}", buffId));
}

void TableCheck::Box(Place place, int boxId) {
    Require(place, game.BoxInfo.GetData(boxId), fmt::format("there is no box {}", boxId));
}

void TableCheck::Product(Place place, int productId) {
    Require(place, game.ShopProductList.GetData(productId), fmt::format("there is no product {}", productId));
}

void TableCheck::Text(Place place, std::string_view key) {
    Require(place, game.Localization.GetData(key), fmt::format("there is no text \"{}\"", key));
}

// Only the empty key is excused; any other has to exist.
void TableCheck::OptionalText(Place place, std::string_view key) {
    if (!key.empty()) Text(place, key);
}

void TableCheck::Reward(Place place, const CRewardItem& reward) {
    // Both tests run, so one reward can add two faults.
    Item(place, reward.ItemId);
    Positive(place, "ItemValue", reward.ItemValue);
}

void TableCheck::Rewards(Place place, std::span<const CRewardItem> rewards) {
    for (const CRewardItem& reward : rewards) Reward(place, reward);
}

// The answer lets `Numbered` stop at the first gap: ids 1, 2, 4, 5 give one fault, at 4, and not
// another for each row after it.
bool TableCheck::HasId(Place place, int id, int expected) {
    return Require(place, id == expected, fmt::format("gap in the numbering, Id {} belongs here", expected));
}

void TableCheck::HasRows(Place place, int count, int leastCount) {
    Require(place, count >= leastCount, fmt::format("needs at least {} rows", leastCount));
}

}  // namespace Orvane
