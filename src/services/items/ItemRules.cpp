/*
 * Reads the item tables to work out starting items, conversions, limits, timed recharges and
 * unlock levels. The recharge rules are written once on plain values; the overloads for ItemData
 * and ItemModel call them and store the new recharge time, while adding the amount is left to the
 * caller. Two calls work as a pair: one starts the clock when an amount drops below its charge
 * maximum, the other later collects what has come due.
 */
#include "services/items/ItemRules.h"

#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

// A percent charge value is a share of 10000: 2500 with a full amount of 200 brings 50 a step.
constexpr std::int64_t WholeShare = 10000;

/// Null for an item that time does not refill step by step.
const ItemResourcesData* FindTimedRecharge(int itemId) {
    using enum ResourcesChargeType;
    const ItemResourcesData* row = Tables().ItemResources.GetData(itemId);
    return row && (row->ChargeType == ByTimeValue || row->ChargeType == ByTimePercent) ? row : nullptr;
}

// The buff's value is taken off in seconds: 600 less 120 gives 480. At least one second remains,
// since the elapsed time is divided by the period.
TimeSpan PeriodOf(const ItemResourcesData& row, const BuffData* buff) {
    const std::int64_t seconds = std::max<std::int64_t>(1, row.ChargeTime - (buff ? buff->BuffValue.Value() : 0));
    return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

}  // namespace

// Checks against the list as it grows, so of several rows for one item the first wins. The result
// is false as well when the table has no rows.
bool ItemDataUtils::CheckDefaultItemData(UserItemData& userItemData) {
    auto& items = userItemData.listItems;
    if (!items.empty()) return false;
    for (const DefaultUserSettingData& row : Tables().DefaultUserSetting.Values())
        if (std::ranges::none_of(items, [&](const ItemData& item) { return item.itemId == row.ItemId; }))
            items.emplace_back(row.ItemId, row.ItemValue);
    return !items.empty();
}

std::optional<ItemData> ItemDataUtils::CheckLevelConditionConvertItem(int itemId) {
    const ItemConvertData* row = Tables().ItemConvert.GetData(itemId);
    // The conversion holds up to and including the condition level: with 20, it applies at stage
    // level 20 and no longer at 21.
    if (!row || row->ConditionLevel < GameService::UserInfo::StageLevel()) return std::nullopt;
    return ItemData(row->TargetItemId, row->TargetItemValue);
}

std::optional<ItemData> ItemDataUtils::CheckConvertItem(int itemId) {
    const ItemConvertData* row = Tables().ItemConvert.GetData(itemId);
    // Only rows with condition level 0 convert an overflow; the others serve the level conversion
    // alone.
    if (!row || row->ConditionLevel != 0) return std::nullopt;
    return ItemData(row->TargetItemId, row->TargetItemValue);
}

std::optional<std::int64_t> ItemDataUtils::CheckExtraItemLimit(const ItemData& itemData) {
    const ItemLimitData* row = Tables().ItemLimit.GetData(itemData.itemId);
    const ItemListData* limiting = row ? Tables().ItemList.GetData(row->CheckItemId) : nullptr;
    // An item that limits itself gets no answer here; ChangeItem applies its own maximum.
    if (!limiting || limiting->Id == row->Id) return std::nullopt;
    // Counts the grant as if it went to the limiting item: 90 held there and 15 granted, with a
    // maximum of 100, are 5 too many.
    const std::int64_t sum = ItemModelFactory::CreateOrGet(limiting->Id)->Amount() + itemData.itemValue;
    return std::max<std::int64_t>(0, sum - limiting->MaxValue);
}

ItemResourceChargeUtils::ChargeDue ItemResourceChargeUtils::GetCheckChargeItemAmount(int itemId, std::int64_t itemValue,
                                                                                     DateTime remainChargeTime,
                                                                                     const BuffData* buffData) {
    using enum ResourcesChargeType;
    // A time that was never set counts as 1970, so the first recharge is long overdue rather than
    // still to come.
    const DateTime due = remainChargeTime == DateTime::MinValue() ? ItemData::DefaultRemainCharge() : remainChargeTime;
    const ItemResourcesData* row = Tables().ItemResources.GetData(itemId);
    const TimeSpan elapsed = Clock::UtcNow() - due;
    // At or above the charge maximum nothing comes due. An elapsed time of exactly zero passes, so
    // a recharge arrives at its very moment.
    if (!row || row->ChargeType == None || itemValue >= row->ChargeMax || elapsed < TimeSpan::Zero())
        return {.nextRemainChargeTime = due};
    // A daily item has its own period, which no buff shortens, and time brings it nothing.
    if (row->ChargeType == DailyTimeSet) return {.nextRemainChargeTime = Clock::UtcNow().AddSeconds(row->ChargeTime)};
    if (row->ChargeType != ByTimeValue && row->ChargeType != ByTimePercent) return {.nextRemainChargeTime = due};

    const TimeSpan period = PeriodOf(*row, buffData);
    // The recharge at `due` counts as the first step, and each full period since adds one. With a
    // period of 600 seconds and 1500 elapsed there are 3 steps, and the next recharge falls 1800
    // seconds after `due`, 300 from now. Counting from `due` and not from now keeps the time
    // already waited.
    const std::int64_t steps = elapsed.Ticks() / period.Ticks() + 1;
    // An item the item list lacks has no cap of its own: time fills it up to the charge maximum.
    const ItemListData* listed = Tables().ItemList.GetData(row->Id);
    const std::int64_t full = std::min<std::int64_t>(row->ChargeMax, listed ? listed->MaxValue : row->ChargeMax);
    const std::int64_t step =
        row->ChargeType == ByTimePercent ? full * row->ChargeValue / WholeShare : row->ChargeValue;
    // A charge value of 0 fills the item up in one go. Otherwise the steps bring no more than
    // there is room for: with 7 held, a charge maximum of 10 and 3 steps of 2, only 3 of the 6
    // arrive.
    const std::int64_t amount =
        row->ChargeValue == 0 ? full - itemValue : std::min(step * steps, row->ChargeMax - itemValue);
    return {.amount = amount, .nextRemainChargeTime = due.AddTicks(steps * period.Ticks())};
}

std::int64_t ItemResourceChargeUtils::GetCheckChargeItemAmount(ItemData& itemData, const BuffData* buffData) {
    const ChargeDue due =
        GetCheckChargeItemAmount(itemData.itemId, itemData.itemValue, itemData.remainChargeTime, buffData);
    // The new time lies in the future, so a second call right after this one finds nothing due and
    // cannot grant the same steps twice.
    if (due.amount > 0) itemData.remainChargeTime = due.nextRemainChargeTime;
    return due.amount;
}

// Reads and writes the live model, so a new recharge time reaches whoever watches it. The model's
// amount stays unchanged.
std::int64_t ItemResourceChargeUtils::GetCheckChargeItemAmount(ItemModel& itemModel, const BuffData* buffData) {
    const ChargeDue due =
        GetCheckChargeItemAmount(itemModel.ItemId, itemModel.Amount(), itemModel.RemainChargeTime.Value(), buffData);
    if (due.amount > 0) itemModel.RemainChargeTime.SetValue(due.nextRemainChargeTime);
    return due.amount;
}

std::optional<DateTime> ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(int itemId, std::int64_t itemValue,
                                                                                    std::int64_t prevValue,
                                                                                    const BuffData* buffData) {
    const ItemResourcesData* row = FindTimedRecharge(itemId);
    // Only the drop across the maximum starts the clock. With a maximum of 5, going from 5 to 4
    // does, while going from 4 to 3 does not; otherwise each further use would push the pending
    // recharge back.
    if (!row || itemValue >= row->ChargeMax || prevValue < row->ChargeMax) return std::nullopt;
    // The first recharge comes a full period from now, already shortened by the buff.
    return Clock::UtcNow() + PeriodOf(*row, buffData);
}

// Call it after the entry has been reduced, with the amount from before as `prevValue`; with
// nothing crossed, the entry's recharge time stays.
bool ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(ItemData& itemData, std::int64_t prevValue,
                                                                 const BuffData* buffData) {
    const auto started = CheckChargeResourceToUnderMaxValue(itemData.itemId, itemData.itemValue, prevValue, buffData);
    if (started) itemData.remainChargeTime = *started;
    return started.has_value();
}

bool ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(ItemModel& itemModel, std::int64_t prevValue,
                                                                 const BuffData* buffData) {
    const auto started = CheckChargeResourceToUnderMaxValue(itemModel.ItemId, itemModel.Amount(), prevValue, buffData);
    if (started) itemModel.RemainChargeTime.SetValue(*started);
    return started.has_value();
}

// The answer is also -1 when the item is unlisted or has no unlock row.
int ItemUnlockUtils::UnlockLevel(int itemId) {
    const ItemListData* item = Tables().ItemList.GetData(itemId);
    const ItemUnlockData* unlock = Tables().ItemUnlock.GetData(itemId);
    const bool lockable = item && (item->SubType == ItemSubType::Booster || item->SubType == ItemSubType::Item);
    return lockable && unlock ? unlock->UnlockLevel : -1;
}

bool ItemUnlockUtils::IsLocked(int itemId) {
    // The unlock level itself is already open: with 5, the item is locked at stage level 4 and
    // free at 5. An answer of -1 lies below the stage levels, so such an item is not locked.
    return GameService::UserInfo::StageLevel() < UnlockLevel(itemId);
}

}  // namespace Orvane
