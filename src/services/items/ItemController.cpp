/*
 * Spends and grants items by changing the shared models that ItemModelFactory hands out. Spending
 * checks the balance before anything changes. A grant passes the limit, the level conversion and
 * the maximum in that order, and converted amounts go through ChangeItem again as grants of the
 * target item. What is left is added at once or counted up over frames by a task kept per item.
 * RewardHelper sits on top and sends buffs to BuffContainer instead.
 */
#include "services/items/ItemController.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "platform/Preferences.h"
#include "services/flow/FlowInterfaces.h"
#include "services/items/Buffs.h"
#include "services/items/ItemRules.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

// Running count-ups by item id, so that those of one item can be stopped without touching the
// rest.
struct CountUps {
    std::map<int, TaskScope> byItem;
};

void Add(ItemModel& model, std::int64_t amount) {
    model.ItemValue.SetValue(SaturatingAdd<std::int64_t>(model.ItemValue.Value(), amount));
}

// Does not check the balance; the callers do that first. The use is reported as a positive amount.
void Spend(int itemId, std::int64_t amount) {
    Report(&IGameEvents::AddItemTraceCacheItem, itemId);
    Add(*ItemModelFactory::CreateOrGet(itemId), -amount);
    Report(&IGameEvents::AddUsedItemInGame, ItemData(itemId, amount));
}

// Each frame adds only the difference to the share reached before, so rounding does not pile up:
// 100 over 0.2 seconds stands at 25 after 0.05 and at 50 after 0.1. The last line adds whatever is
// missing, which is the whole amount when `seconds` is 0.
Task<> CountUp(std::shared_ptr<ItemModel> model, std::int64_t amount, float seconds) {
    std::int64_t counted = 0;
    for (float time = 0; time < seconds; time += Time::Delta()) {
        const auto reached = static_cast<std::int64_t>(static_cast<double>(amount) * time / seconds);
        Add(*model, reached - std::exchange(counted, reached));
        co_await NextFrame();
    }
    Add(*model, amount - counted);
}

void Append(std::vector<ItemData>& list, const std::vector<ItemData>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// `count` is the number of units given up, each worth `each.itemValue` of the target: 5 units at 3
// each grant 15. The nested grant has default options, so it is not counted up and may be
// converted in turn.
std::vector<ItemData> GrantConverted(const ItemData& each, std::int64_t count) {
    Report(&IGameEvents::AddItemTraceCacheItem, each.itemId);
    return ItemController::ChangeItem(ItemData(each.itemId, each.itemValue * count));
}

// Grants one by one, so a later item meets the amounts the earlier ones left. If a grant throws,
// those before it stay applied.
template <class Grant>
std::vector<ItemData> GrantEach(std::span<const ItemData> items, Grant grant) {
    std::vector<ItemData> applied;
    for (const ItemData& item : items) Append(applied, grant(item));
    return applied;
}

}  // namespace

bool ItemController::IsCanUseItem(int itemId, std::int64_t useAmount) {
    return itemId == EItem::Coin_Free ? IsCanUseGold(useAmount) : Amount(itemId) >= useAmount;
}

bool ItemController::IsCanUseGold(std::int64_t useAmount) {
    return Amount(EItem::Coin_Cash) + Amount(EItem::Coin_Free) >= useAmount;
}

bool ItemController::TryUseItem(int itemId, std::int64_t useAmount) {
    if (itemId == EItem::Coin_Free) return TryUseTwoItem(EItem::Coin_Free, EItem::Coin_Cash, useAmount);
    // Kept from before the spending, because the recharge clock starts only when the amount
    // crosses the charge maximum, which takes both the old and the new amount to see.
    const std::int64_t before = Amount(itemId);
    if (before < useAmount) return false;
    Spend(itemId, useAmount);
    ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(*ItemModelFactory::CreateOrGet(itemId), before);
    return true;
}

bool ItemController::TryUseTwoItem(int item01, int item02, std::int64_t itemUseValue) {
    if (Amount(item01) + Amount(item02) < itemUseValue) return false;
    // With 30 of the first and 50 of the second, a price of 40 takes 30 and then 10.
    const std::int64_t fromFirst = std::min(Amount(item01), itemUseValue);
    Spend(item01, fromFirst);
    if (fromFirst < itemUseValue) Spend(item02, itemUseValue - fromFirst);
    return true;
}

void ItemController::CheckChargeItem(int itemId) {
    const auto model = ItemModelFactory::CreateOrGet(itemId);
    // The call has already moved the model's recharge time on, so the amount it returns must be
    // added or that recharge is lost.
    Add(*model, ItemResourceChargeUtils::GetCheckChargeItemAmount(*model));
}

std::vector<ItemData> ItemController::ChangeItem(const ItemData& itemData, GrantOptions options) {
    const int itemId = itemData.itemId;
    const ItemListData* row = Tables().ItemList.GetData(itemId);
    if (!row) throw std::invalid_argument(Format("ItemTable id [{0}] is Null", itemId));
    const auto model = ItemModelFactory::CreateOrGet(itemId);
    // An entry without a recharge time leaves the model's clock as it is.
    if (itemData.remainChargeTime.DateTime() != ItemData::DefaultRemainCharge())
        model->RemainChargeTime.SetValue(itemData.remainChargeTime);

    // With 5 over the limit, a grant of 8 becomes 3 and a grant of 4 becomes 0.
    std::int64_t amount = itemData.itemValue;
    // A limit may use a grant up, but never turns it into a deduction.
    if (amount > 0) amount -= std::min(amount, ItemDataUtils::CheckExtraItemLimit(itemData).value_or(0));

    std::vector<ItemData> applied;
    if (const auto target = ItemDataUtils::CheckLevelConditionConvertItem(itemId); target && options.isLevelConvertOn) {
        Log::Info(Format("아이템 레벨조건으로변환 {0}:{1} to {2}:{3}", itemId, amount, target->itemId,
                         target->itemValue * amount));
        // All of the amount converts at this point, which leaves 0 for the steps below.
        applied = GrantConverted(*target, std::exchange(amount, 0));
    }
    // With 95 held, a maximum of 100 and a grant of 10, the excess is 5: the item gets 5, and the
    // other 5 convert, or are dropped when the item has no conversion.
    if (const std::int64_t excess = SaturatingAdd<std::int64_t>(model->Amount(), amount) - row->MaxValue; excess > 0) {
        amount -= excess;
        if (const auto target = ItemDataUtils::CheckConvertItem(itemId))
            Append(applied, GrantConverted(*target, excess));
    }
    if (amount == 0) return applied;

    // Lists the full amount right away, even if a count-up adds it over later frames.
    applied.emplace_back(itemId, amount);
    if (options.increaseAction) {
        Global<CountUps>().byItem[itemId].Add(CountUp(model, amount, options.increaseDuration));
    } else {
        Add(*model, amount);
    }
    return applied;
}

std::vector<ItemData> ItemController::ChangeItem(std::span<const ItemData> items, GrantOptions options) {
    return GrantEach(items, [&](const ItemData& item) { return ChangeItem(item, options); });
}

void ItemController::ReplaceItem(const ItemData& itemData) {
    // A count-up still running would add its remainder on top of the stored amount.
    ReleaseTween(itemData.itemId);
    const auto model = ItemModelFactory::CreateOrGet(itemData.itemId);
    model->ItemValue.SetValue(itemData.itemValue);
    model->RemainChargeTime.SetValue(itemData.remainChargeTime);
}

void ItemController::ReleaseTween(int itemId) {
    Global<CountUps>().byItem[itemId].StopAll();
}

std::vector<ItemData> RewardHelper::GetReward(const ItemData& itemData, GrantOptions options) {
    const ItemListData* row = Tables().ItemList.GetData(itemData.itemId);
    if (row && row->SubType != ItemSubType::Buff) return ItemController::ChangeItem(itemData, options);
    if (row) {
        // A buff leaves the result empty, so callers do not see it among the applied items.
        BuffContainer::AddBuffRemainTime(itemData.itemId, itemData.itemValue);
    } else {
        Prefs::SetInt("nullItemId", itemData.itemId);
        Log::Error(Format("ItemId[{0}] is not exists ItemList", itemData.itemId));
    }
    return {};
}

std::vector<ItemData> RewardHelper::GetReward(std::span<const ItemData> items, GrantOptions options) {
    return GrantEach(items, [&](const ItemData& item) { return GetReward(item, options); });
}

}  // namespace Orvane
