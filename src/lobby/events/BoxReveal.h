#pragma once

#include <span>
#include <vector>

#include "engine/core/Task.h"
#include "services/items/ItemController.h"

namespace Orvane::UI {

/// Grants a box's contents and answers what its reveal is to show: the items as they were applied, and the buffs.
std::vector<ItemData> GrantForReveal(std::span<const ItemData> contents, GrantOptions options = {});

inline constexpr int NoBox = 0;

/// Shows `items` coming out of that box, until the player has closed the popup. It grants nothing.
Task<> RevealBox(int boxId, std::vector<ItemData> items);

}  // namespace Orvane::UI
