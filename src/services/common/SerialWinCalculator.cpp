/*
 * Looks up the boosts for a win streak in a table whose row ids are streak lengths.
 */
#include "services/common/SerialWinCalculator.h"

#include <algorithm>

#include "services/common/CommonStaticValue.h"
#include "services/items/TableRewards.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {

std::vector<ItemData> SerialWinCalculator::CalculateSerialWinBonusItem(int serialWinCount) {
    if (!CommonStaticValue::IsUseSerialWinBonus()) return {};
    const auto& table = TableLoader<GameDataCenter>::Table()->SerialWinBonus;
    int longestStreak = 0;
    // The highest id caps the streak: with rows 0 to 3, a streak of 8 reads row 3. A gap in the
    // ids gives no boosts.
    for (const auto& row : table.Values()) longestStreak = std::max(longestStreak, row.Id);
    const SerialWinBonusData* row = table.GetData(std::clamp(serialWinCount, 0, longestStreak));
    return row ? ToItems(row->BonusItem) : std::vector<ItemData>{};
}

}  // namespace Orvane
