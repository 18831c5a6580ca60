#include "services/items/ItemRules.h"

#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

constexpr std::int64_t WholeShare = 10000;

/// Null for an item that time does not refill step by step.
const ItemResourcesData* FindTimedRecharge(int itemId) {
    using enum ResourcesChargeType;
    const ItemResourcesData* row = Tables().ItemResources.GetData(itemId);
    return row && (row->ChargeType == ByTimeValue || row->ChargeType == ByTimePercent) ? row : nullptr;
}

TimeSpan PeriodOf(const ItemResourcesData& row, const BuffData* buff) {
    const std::int64_t seconds = std::max<std::int64_t>(1, row.ChargeTime - (buff ? buff->BuffValue.Value() : 0));
    return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

}  // namespace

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
    if (!row || row->ConditionLevel < GameService::UserInfo::StageLevel()) return std::nullopt;
    return ItemData(row->TargetItemId, row->TargetItemValue);
}

std::optional<ItemData> ItemDataUtils::CheckConvertItem(int itemId) {
    const ItemConvertData* row = Tables().ItemConvert.GetData(itemId);
    if (!row || row->ConditionLevel != 0) return std::nullopt;
    return ItemData(row->TargetItemId, row->TargetItemValue);
}

std::optional<std::int64_t> ItemDataUtils::CheckExtraItemLimit(const ItemData& itemData) {
    const ItemLimitData* row = Tables().ItemLimit.GetData(itemData.itemId);
    const ItemListData* limiting = row ? Tables().ItemList.GetData(row->CheckItemId) : nullptr;
    if (!limiting || limiting->Id == row->Id) return std::nullopt;
    const std::int64_t sum = ItemModelFactory::CreateOrGet(limiting->Id)->Amount() + itemData.itemValue;
    return std::max<std::int64_t>(0, sum - limiting->MaxValue);
}

std::int64_t ItemResourceChargeUtils::GetCheckChargeItemAmount(ItemData& itemData, const BuffData* buffData) {
    const ItemResourcesData* row = FindTimedRecharge(itemData.itemId);
    const std::int64_t held = itemData.itemValue;
    const DateTime stored = itemData.remainChargeTime;
    const DateTime due = stored == DateTime::MinValue() ? ItemData::DefaultRemainCharge() : stored;
    const TimeSpan elapsed = Clock::UtcNow() - due;
    if (!row || held >= row->ChargeMax || elapsed < TimeSpan::Zero()) return 0;

    const TimeSpan period = PeriodOf(*row, buffData);
    const std::int64_t steps = elapsed.Ticks() / period.Ticks() + 1;
    // An item the item list lacks has no cap of its own: time fills it up to the charge maximum.
    const ItemListData* listed = Tables().ItemList.GetData(row->Id);
    const std::int64_t full = std::min<std::int64_t>(row->ChargeMax, listed ? listed->MaxValue : row->ChargeMax);
    const std::int64_t step =
        row->ChargeType == ResourcesChargeType::ByTimePercent ? full * row->ChargeValue / WholeShare : row->ChargeValue;
    const std::int64_t amount = row->ChargeValue == 0 ? full - held : std::min(step * steps, row->ChargeMax - held);
    if (amount > 0) itemData.remainChargeTime = due.AddTicks(steps * period.Ticks());
    return amount;
}

std::int64_t ItemResourceChargeUtils::GetCheckChargeItemAmount(ItemModel& itemModel, const BuffData* buffData) {
    ItemData item(itemModel.ItemId, itemModel.Amount());
    item.remainChargeTime = itemModel.RemainChargeTime.Value();
    const std::int64_t amount = GetCheckChargeItemAmount(item, buffData);
    itemModel.RemainChargeTime.SetValue(item.remainChargeTime);
    return amount;
}

bool ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(ItemModel& itemModel, std::int64_t prevValue,
                                                                 const BuffData* buffData) {
    const ItemResourcesData* row = FindTimedRecharge(itemModel.ItemId);
    if (!row || itemModel.Amount() >= row->ChargeMax || prevValue < row->ChargeMax) return false;
    itemModel.RemainChargeTime.SetValue(Clock::UtcNow() + PeriodOf(*row, buffData));
    return true;
}

int ItemUnlockUtils::UnlockLevel(int itemId) {
    const ItemListData* item = Tables().ItemList.GetData(itemId);
    const ItemUnlockData* unlock = Tables().ItemUnlock.GetData(itemId);
    const bool lockable = item && (item->SubType == ItemSubType::Booster || item->SubType == ItemSubType::Item);
    return lockable && unlock ? unlock->UnlockLevel : -1;
}

bool ItemUnlockUtils::IsLocked(int itemId) {
    return GameService::UserInfo::StageLevel() < UnlockLevel(itemId);
}

}  // namespace Orvane
