#pragma once

#include <span>
#include <vector>

#include "services/Identifiers.h"
#include "services/items/ItemData.h"
#include "services/items/ItemModel.h"

namespace Orvane {

/// How a grant is applied.
struct GrantOptions {
    /// Counts the amount up over `increaseDuration` seconds. What has not been counted yet is in no save.
    bool increaseAction = false;
    float increaseDuration = 0.2f;
    bool isLevelConvertOn = true;
};

/// The one way in which the amount of an item changes. Nothing here saves.
namespace ItemController {

inline std::int64_t Amount(int itemId) {
    return ItemModelFactory::CreateOrGet(itemId)->Amount();
}

/// For free coins, bought ones count too.
bool IsCanUseItem(int itemId, std::int64_t useAmount);
bool IsCanUseGold(std::int64_t useAmount);
/// False, with nothing changed, when the player has too few. Free coins are spent before bought ones.
bool TryUseItem(int itemId, std::int64_t useAmount);
bool TryUseTwoItem(int item01, int item02, std::int64_t itemUseValue);

/// Adds the recharge that has come due.
void CheckChargeItem(int itemId);

/// Grants an amount under the rules of limits and conversions, and answers what was really applied. Throws
/// std::invalid_argument for an item that the tables do not list.
std::vector<ItemData> ChangeItem(const ItemData& itemData, GrantOptions options = {});
std::vector<ItemData> ChangeItem(std::span<const ItemData> items, GrantOptions options = {});

/// Overwrites the live amount and recharge time with stored ones.
void ReplaceItem(const ItemData& itemData);
/// Stops the item's count-ups where they are.
void ReleaseTween(int itemId);

}  // namespace ItemController

/// Grants rewards: as ItemController::ChangeItem, but a buff's amount is seconds of that buff, and an unknown item is
/// logged and skipped.
namespace RewardHelper {

std::vector<ItemData> GetReward(const ItemData& itemData, GrantOptions options = {});
std::vector<ItemData> GetReward(std::span<const ItemData> items, GrantOptions options = {});

}  // namespace RewardHelper
}  // namespace Orvane
