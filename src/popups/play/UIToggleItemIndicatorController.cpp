/*
 * Holds the on/off state of one boost and draws it. Initialisation and taps both run
 * OnClickToggle, which refuses, offers a purchase or flips the state; the end of a buff switches
 * the boost off directly. Each change goes through SetActive, which stores the state before
 * RefreshUI redraws the lock, plus icon and quantity.
 */
#include "popups/play/UIToggleItemIndicatorController.h"

#include "engine/core/Service.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/ItemRules.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "services/sound/SoundPlayer.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {
namespace {

void Play(const Handle<SoundPlayer>& sound) {
    if (sound) sound->PlaySound();
}

}  // namespace

void UIToggleItemIndicatorController::Initialize(UIItemIndicatorView& indicatorView, int itemId) {
    UIItemIndicatorController::Initialize(indicatorView, itemId);
    indicatorView.SetItemId(itemId);
    // The click below inverts the state, so the boost has to be off before it for a buff to switch
    // it on.
    SetActive(false);
    if (IsHaveBuff()) OnClickButtonEvent();
}

UIToggleItemIndicatorView& UIToggleItemIndicatorController::View() const {
    // The cast is to a reference, so a view of another type throws std::bad_cast.
    return dynamic_cast<UIToggleItemIndicatorView&>(*_indicatorView);
}

bool UIToggleItemIndicatorController::IsHaveBuff() const {
    const ItemInfinityBuffData* row = Tables().ItemInfinityBuff.GetData(_itemId);
    return row && BuffUtils::CheckValid(row->InfinityBuffId);
}

void UIToggleItemIndicatorController::RefreshUI() {
    UIItemIndicatorController::RefreshUI();
    UIToggleItemIndicatorView& view = View();
    const bool locked = ItemUnlockUtils::IsLocked(_itemId);
    view.SetVisibleLock(locked);
    view.SetLockText(Localize("Common_UnlockLevel_Info", ItemUnlockUtils::UnlockLevel(_itemId)));
    // A boost that is not yet the player's shows its lock alone, though a buff would make it unlimited.
    view.SetVisibleDefaultType(!locked);
    view.SetVisibleDoubleType(!locked);
    view.SetVisibleBuffType(!locked);

    // With no lock and no buff, an amount of 0 shows the plus icon and an amount of 2 shows the
    // quantity. Otherwise neither shows.
    const bool counted = !locked && !IsHaveBuff();
    view.SetVisiblePlusIcon(counted && _model->Amount() <= 0);
    view.SetVisibleQuantity(counted && _model->Amount() > 0);
}

void UIToggleItemIndicatorController::SetActive(bool active) {
    _isActive = active;
    // Remembers the buff from the moment of switching on, so IsFree stays true if the buff lapses,
    // until SetActive runs again.
    _heldByBuff = active && IsHaveBuff();
    View().SetToggle(active);
    RefreshUI();
}

void UIToggleItemIndicatorController::OnClickButtonEvent() {
    // On the view, so that a purchase which outlasts the popup finds nothing to switch.
    View().RunTask(OnClickToggle());
}

Task<> UIToggleItemIndicatorController::OnClickToggle() {
    if (ItemUnlockUtils::IsLocked(_itemId)) {
        ToastMessage::Message(Localize("Toast_Item_Locked", ItemUnlockUtils::UnlockLevel(_itemId)), false);
        co_return Play(View().soundLocked);
    }
    if (_isActive && IsHaveBuff()) co_return;
    if (!IsHaveBuff() && !ItemController::IsCanUseItem(_itemId, 1)) {
        if (auto* purchases = Service<IPurchaseScreens>::Find()) co_await purchases->OfferItem(_itemId, false);
        // Asked again after the wait, because the offer can end without a purchase and the toggle
        // must then stay as it was.
        if (!ItemController::IsCanUseItem(_itemId, 1)) co_return;
    }
    SetActive(!_isActive);
    Play(_isActive ? View().soundToggleEnable : View().soundToggleDisable);
}

}  // namespace Orvane::UI
