#pragma once

#include <functional>
#include <vector>

#include "services/items/ItemController.h"

/// Turns a box id into the items in the box. Nothing is granted here.
namespace Orvane::BoxRewardUtils {

/// Tells how much of an item the player holds, which sets the tiers of the lobby's boxes.
using HeldAmount = std::function<std::int64_t(int itemId)>;

/// Empty for an unknown box. Throws std::runtime_error for a box that leads to no reward set.
std::vector<ItemData> GetBoxRewardItem(int boxId, const HeldAmount& heldAmount = ItemController::Amount);

/// Rolls each row of the level box (id 1) or the star box (any other id); it may come out empty.
std::vector<ItemData> GetLobbyBoxRewardItem(int boxId, const HeldAmount& heldAmount = ItemController::Amount);

}  // namespace Orvane::BoxRewardUtils
