#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "services/items/ItemData.h"

namespace Orvane {

/// Adds each of `items` to the entry of `list` for the same item, or appends it.
inline void MergeItems(std::vector<ItemData>& list, std::span<const ItemData> items) {
    for (const ItemData& item : items) {
        const auto same = std::ranges::find_if(list, [&](const ItemData& each) { return each.itemId == item.itemId; });
        if (same == list.end()) {
            list.push_back(item);
        } else {
            same->itemValue += item.itemValue;
        }
    }
}

}  // namespace Orvane
