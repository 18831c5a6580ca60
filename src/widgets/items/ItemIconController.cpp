/*
 * Fills an item's icon view with its picture, value and lock. `Create` makes the view, binds it
 * and then sets the item. Setting an item chooses the visible type, and `SetValue` reads that type
 * to tell an amount from a duration, so the item has to be set before the value.
 */
#include "widgets/items/ItemIconController.h"

#include "engine/core/Strings.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/localisation/LocalizationManager.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;

bool IsWeeklyItem(int itemId) {
    return itemId == EItem::WeeklyChallengePoint || itemId == EBuff::WeeklyChallengePointDouble;
}

/// A duration is seconds, written in its largest whole unit, and `format` is not used.
void WriteValue(ItemIconView& view, bool isDuration, std::int64_t value, std::string_view format) {
    // Declared out here because `format` becomes a view of it and is used to the end of the
    // function.
    std::string unitFormat;
    if (isDuration) {
        unitFormat = LocalizationManager::Localization(value >= Hour     ? "Time_Hours"
                                                       : value >= Minute ? "Time_Minutes"
                                                                         : "Time_Seconds");
        format = unitFormat;
        // Rounds down: 5400 seconds are written as 1 hour, 90 as 1 minute and 45 as 45 seconds.
        value /= value >= Hour ? Hour : value >= Minute ? Minute : 1;
    }
    view.itemValueFormat = format;
    view.SetItemValue(value);
    // An indicator also gets the finished text. A format without "{0}" would lose the number, so
    // the bare number is written instead.
    if (auto* indicator = dynamic_cast<UIItemIndicatorView*>(&view))
        indicator->SetBuffLeftTime(Format(Strings::Contains(format, "{0}") ? format : "{0}", value));
}

}  // namespace

Sprite ItemSprite(int itemId) {
    const ItemListData* item = Tables().ItemList.GetData(itemId);
    if (!item) return {};
    const auto* week = Tables().WeeklyChallengeInfo.GetData(WeeklyChallengeManager::Instance().ChallengeId());
    // Weekly items show the current challenge's icon, or their own when that week has no row.
    return Sprite::Get(week && IsWeeklyItem(itemId) ? week->Icon : item->ItemIcon);
}

std::shared_ptr<ItemIconController> ItemIconController::Create(const Template& source, Node& parent,
                                                               const ItemData& item, std::string_view format) {
    auto controller = ControllerFactory::Create<ItemIconController>();
    // The view has to be bound first, as `SetItem` writes to it.
    controller->Initialize(source.Instantiate<ItemIconView>(&parent));
    controller->SetItem(item, format);
    return controller;
}

void ItemIconController::Initialize(ItemIconView& view) {
    _view = view;
    view.SetItemValue(0);
}

void ItemIconController::SetItem(int itemId) {
    using enum ItemIconVisibleType;
    _itemId = itemId;
    _view->SetItemId(itemId);
    _view->SetItemIcon(ItemSprite(itemId));

    const ItemListData* item = Tables().ItemList.GetData(itemId);
    const bool isBuff = item && item->SubType == ItemSubType::Buff;
    // An item without a row counts as no buff and gets the default type.
    _visibleType = !isBuff ? Default : IsWeeklyItem(itemId) ? DoubleType : BuffType;
    // A weekly item that is not a buff can show the default and double parts together, while the
    // doubling buff is valid or applied to the game session.
    const bool isDoubled =
        IsWeeklyItem(itemId) && (BuffUtils::CheckValid(EBuff::WeeklyChallengePointDouble) ||
                                 GameService::IsAppliedBuffGameSession(EBuff::WeeklyChallengePointDouble));
    _view->SetVisibleDefaultType(_visibleType == Default);
    _view->SetVisibleBuffType(_visibleType == BuffType);
    _view->SetVisibleDoubleType(_visibleType == DoubleType || isDoubled);
}

void ItemIconController::SetValue(std::int64_t value, std::string_view format) {
    const bool isDuration = _visibleType != ItemIconVisibleType::Default;
    WriteValue(*_view, isDuration, value, format);
    // Its unit is a word of the language.
    _view->RewriteOnLanguageChange(
        isDuration ? std::function<void()>([&view = *_view, value] { WriteValue(view, true, value, {}); }) : nullptr);
}

void ItemIconController::SetItem(const ItemData& data, std::string_view format) {
    SetItem(data.itemId);
    SetValue(data.itemValue, format);
}

void ItemIconController::DestroyView() {
    if (_view) _view->GetNode().Destroy();
}

bool ItemIconController::RefreshLock() {
    const ItemUnlockData* unlock = Tables().ItemUnlock.GetData(_itemId);
    // An item without an unlock row is open, and its view's lock is left untouched.
    if (!unlock) return false;
    // The unlock level itself is open: with 10, stage level 9 is locked and 10 is not.
    const bool locked = GameService::UserInfo::StageLevel() < unlock->UnlockLevel;
    _view->SetVisibleLock(locked);
    _view->SetLockText(Localize("Common_UnlockLevel_Info", unlock->UnlockLevel));
    return locked;
}

}  // namespace Orvane::UI
