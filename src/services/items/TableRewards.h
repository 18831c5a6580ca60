#pragma once

#include <span>
#include <vector>

#include "services/items/ItemData.h"
#include "services/tables/EconomyRows.h"

namespace Orvane {

/// The items that a table row's reward list stands for, in its order.
inline std::vector<ItemData> ToItems(std::span<const CRewardItem> rewards) {
    std::vector<ItemData> items;
    for (const CRewardItem& reward : rewards) items.emplace_back(reward.ItemId, reward.ItemValue);
    return items;
}

}  // namespace Orvane
