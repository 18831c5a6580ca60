#pragma once

#include <utility>
#include <vector>

#include "services/items/ItemData.h"

namespace Orvane {

/// A list of items as (id, amount) pairs, which a test can compare and print.
using ItemAmounts = std::vector<std::pair<int, std::int64_t>>;

inline ItemAmounts AmountsOf(const std::vector<ItemData>& items) {
    ItemAmounts amounts;
    for (const ItemData& item : items) amounts.emplace_back(item.itemId.Value(), item.itemValue.Value());
    return amounts;
}

}  // namespace Orvane
