#pragma once

#include <vector>

#include "services/items/ItemData.h"

namespace Orvane::SerialWinCalculator {

/// The boosts that a win streak brings to the next game; none while the bonus is switched off.
std::vector<ItemData> CalculateSerialWinBonusItem(int serialWinCount);

}  // namespace Orvane::SerialWinCalculator
