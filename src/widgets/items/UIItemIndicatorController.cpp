/*
 * Connects an indicator view to the model of one item and keeps the two in step. Changes of
 * amount, recharge time or language run RefreshUI, which writes the whole state, while the view's
 * onFrame drives the countdowns in between. Initialize calls the virtual Subscribe and RefreshUI,
 * through which the coin controller puts in its own sum. The auto connector picks the controller
 * by item type.
 */
#include "widgets/items/UIItemIndicatorController.h"

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/scene/Fields.h"
#include "services/common/TimeExtensions.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/IPurchaseScreens.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIItemViewAutoConnector, Component, itemType)

void UIItemIndicatorController::Initialize(UIItemIndicatorView& indicatorView, int itemId) {
    _indicatorView = indicatorView;
    _itemId = itemId;
    // The model and the view have to be set before Subscribe, which connects to both.
    _model = ItemModelFactory::CreateOrGet(itemId);
    indicatorView.SetItemId(itemId);
    Subscribe();
    RefreshUI();
    // Without this, model and language changes would go on reaching a controller whose view is
    // gone.
    indicatorView.OnDestroyEvent.Connect(this, &UIItemIndicatorController::Dispose);
}

void UIItemIndicatorController::Subscribe() {
    _indicatorView->OnClickToggleEvent.Connect(this, &UIItemIndicatorController::OnClickButtonEvent);
    _model->ItemValue.Changed().Connect(this, &UIItemIndicatorController::RefreshUI);
    _model->RemainChargeTime.Changed().Connect(this, &UIItemIndicatorController::RefreshUI);
    LocalizationManager::OnChange(this, &UIItemIndicatorController::RefreshUI);
    _indicatorView->onFrame.Connect(this, &UIItemIndicatorController::CountDownCharge);
    RefreshItemIcon();
    // Only an item with a buff row gets the second countdown; the id is captured by value, so the
    // row is not looked up in each frame.
    if (const auto* row = Tables().ItemInfinityBuff.GetData(_itemId))
        _indicatorView->onFrame.Connect(this, [this, buffId = row->InfinityBuffId] { CountDownBuff(buffId); });
}

void UIItemIndicatorController::RefreshItemIcon() {
    // Without a sprite the picture from the template stays.
    if (const Sprite sprite = ItemSprite(_itemId)) _indicatorView->SetItemIcon(sprite);
}

void UIItemIndicatorController::RefreshUI() {
    // Brings the count back; a buff that is still running shows its badge again at the next
    // onFrame.
    _indicatorView->SetVisibleInfinite(false);
    _indicatorView->SetItemValue(_model->Amount());
    const ItemResourcesData* recharge = Tables().ItemResources.GetData(_itemId);
    // An item that does not recharge never sets _isCharging, so CountDownCharge has nothing to do
    // for it.
    if (!recharge) return;
    // With a ChargeMax of 5, an amount of 3 is charging, while 5 or 7 is full.
    _isCharging = _model->Amount() < recharge->ChargeMax;
    if (!_isCharging) _indicatorView->SetRemainChargeTime(Localize("Common_Full"));
    if (_indicatorView->disableWhenFullCharge) _indicatorView->SetVisibleCharge(_isCharging);
}

void UIItemIndicatorController::CountDownCharge() {
    const auto remaining = [this] { return TimeExtensions::RemainDateTime(_model->RemainChargeTime.Value()); };
    if (_isCharging && remaining() <= TimeSpan::Zero()) ItemController::CheckChargeItem(_itemId);
    // Asked again, and the time read again, because the check above can change the model and so
    // run RefreshUI, which may have written the text for full.
    if (_isCharging) _indicatorView->SetRemainChargeTime(TimeExtensions::ToTimeStringTwo(remaining()));
}

void UIItemIndicatorController::CountDownBuff(int buffId) {
    // Only looked up: making the model of a permanent buff would grant it.
    const auto buff = BuffModelFactory::TryGetCacheBuffModel(buffId);
    const TimeSpan left = TimeExtensions::RemainDateTime(buff ? buff->RemainTime.Value().DateTime() : DateTime());
    // Zero left still counts as running.
    const bool running = left >= TimeSpan::Zero();
    // Has to come before the badge is switched off: the badge still showing is what tells that the
    // buff ran until now, and so the event comes once and not in each frame.
    if (!running && _indicatorView->VisibleInfinite()) OnBuffOffEvent();
    _indicatorView->SetVisibleInfinite(running);
    _indicatorView->SetBuffLeftTime(_indicatorView->TimeUseThreeFormat ? TimeExtensions::ToTimeStringThree(left)
                                                                       : TimeExtensions::ToTimeStringTwo(left));
}

void UIItemIndicatorCoinController::Subscribe() {
    UIItemIndicatorController::Subscribe();
    // The sum depends on both coins, so the controller also listens to the one it was not made
    // for.
    const int otherCoin = _itemId == EItem::Coin_Cash ? EItem::Coin_Free : EItem::Coin_Cash;
    ItemModelFactory::CreateOrGet(otherCoin)->ItemValue.Changed().Connect(this,
                                                                          &UIItemIndicatorCoinController::RefreshUI);
}

void UIItemIndicatorCoinController::RefreshUI() {
    // Stops at the largest 64-bit value instead of overflowing. The base version is not called, so
    // _isCharging stays false and no recharge is counted down.
    _indicatorView->SetItemValue(SaturatingAdd<std::int64_t>(ItemController::Amount(EItem::Coin_Free),
                                                             ItemController::Amount(EItem::Coin_Cash)));
}

void UIItemIndicatorCoinController::OnClickButtonEvent() {
    // Without the service a tap does nothing; the task is detached because nothing here waits for
    // the shop to close.
    if (auto* screens = Service<IPurchaseScreens>::Find()) screens->OpenShop().Detach();
}

void UIItemIndicatorHeartController::OnClickButtonEvent() {
    if (auto* screens = Service<IPurchaseScreens>::Find()) screens->OfferHearts(false).Detach();
}

void UIItemViewAutoConnector::OnCreate() {
    // Either coin gets the same controller, since both show the same sum.
    if (itemType == EItem::Coin_Free || itemType == EItem::Coin_Cash) {
        _itemIndicatorController = ControllerFactory::Create<UIItemIndicatorCoinController>();
    } else if (itemType == EItem::Heart) {
        _itemIndicatorController = ControllerFactory::Create<UIItemIndicatorHeartController>();
    } else {
        _itemIndicatorController = ControllerFactory::Create<UIItemIndicatorController>();
    }
    _itemIndicatorController->Initialize(GetNode().Get<UIItemIndicatorView>(), itemType);
}

}  // namespace Orvane::UI
