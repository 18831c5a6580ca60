#pragma once

#include <optional>

#include "services/items/ItemData.h"

// What the tables say of items beyond adding and spending. Nothing here saves.
namespace Orvane {

struct BuffData;
struct ItemModel;
struct UserItemData;

namespace ItemDataUtils {

/// Gives an empty inventory its first items; true when it did.
bool CheckDefaultItemData(UserItemData& userItemData);
/// What one of the item turns into at the player's stage level, if it does.
std::optional<ItemData> CheckLevelConditionConvertItem(int itemId);
/// What one of the item turns into beyond its maximum, if it does.
std::optional<ItemData> CheckConvertItem(int itemId);
/// By how much a grant exceeds the maximum of the item that limits it; none when nothing limits it.
std::optional<std::int64_t> CheckExtraItemLimit(const ItemData& itemData);

}  // namespace ItemDataUtils

/// Items that come back with time. A buff's value shortens the period.
namespace ItemResourceChargeUtils {

/// What time has brought an item of which `itemValue` is held and whose next recharge falls at `remainChargeTime`.
struct ChargeDue {
    std::int64_t amount = 0;
    /// The recharge after those due. With nothing due, `remainChargeTime` (1970 for none), but a daily item's next day.
    DateTime nextRemainChargeTime;
};
ChargeDue GetCheckChargeItemAmount(int itemId, std::int64_t itemValue, DateTime remainChargeTime,
                                   const BuffData* buffData = nullptr);
/// The amount that has come due, which the caller adds. When it is positive, the next recharge time moves on.
std::int64_t GetCheckChargeItemAmount(ItemData& itemData, const BuffData* buffData = nullptr);
std::int64_t GetCheckChargeItemAmount(ItemModel& itemModel, const BuffData* buffData = nullptr);

/// The time of the next recharge if the amount has just dropped from `prevValue`, at or above the charge maximum, to
/// `itemValue` below it; none when the clock keeps running or the item does not recharge by time.
std::optional<DateTime> CheckChargeResourceToUnderMaxValue(int itemId, std::int64_t itemValue, std::int64_t prevValue,
                                                           const BuffData* buffData = nullptr);
/// Starts the clock if the amount has just dropped below the charge maximum; true when it did.
bool CheckChargeResourceToUnderMaxValue(ItemData& itemData, std::int64_t prevValue, const BuffData* buffData = nullptr);
bool CheckChargeResourceToUnderMaxValue(ItemModel& itemModel, std::int64_t prevValue,
                                        const BuffData* buffData = nullptr);

}  // namespace ItemResourceChargeUtils

namespace ItemUnlockUtils {

/// The stage level from which a booster or held item can be used; -1 for what is never locked.
int UnlockLevel(int itemId);
bool IsLocked(int itemId);

}  // namespace ItemUnlockUtils
}  // namespace Orvane
