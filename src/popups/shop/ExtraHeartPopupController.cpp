/*
 * Shows the stored extra hearts as slots and lets the player use or refill them. A subscription to
 * the ExtraHeart amount updates the counter and the empty sign, but not the slots: CreateSlots
 * adds those on opening and after a purchase, and using one destroys its slot. A use takes one
 * ExtraHeart, adds one Heart and then saves.
 */
#include "popups/shop/ExtraHeartPopupController.h"

#include <cmath>

#include "analytics/events/EventLogManager.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "monetisation/shop/ShopController.h"
#include "popups/shop/PurchaseAlerts.h"
#include "popups/shop/UIShopPopupController.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/SystemPopupController.h"
#include "services/screens/ToastMessage.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/PurchaseButtonView.h"

namespace Orvane::UI {
namespace {

constexpr float SecondsBetweenSlots = 0.1f;

}  // namespace

ORVANE_COMPONENT(ExtraHeartPopupView, PopupView, textCurrentCount, srcExtraHeartSlot, rectContent, objEmpty,
                 btnBuyHeart, purchaseButtonView)

void ExtraHeartPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    ItemModelFactory::CreateOrGet(EItem::ExtraHeart)->ItemValue.Subscribe(this, &ExtraHeartPopupController::ShowCount);
    RunTask(CreateSlots());

    auto& storage = GetView<ExtraHeartPopupView>();
    storage.btnBuyHeart->onClick.Connect(this, &ExtraHeartPopupController::OnClickBuyHeartEvent);
    if (const auto* row = Tables().ShopProductList.GetData(ShopProductId))
        storage.purchaseButtonView->SetProductData(*row);
}

void ExtraHeartPopupController::ShowCount(std::int64_t count) {
    // The amount may change while the controller has no view to write to.
    if (!_popupView) return;
    auto& view = GetView<ExtraHeartPopupView>();
    view.textCurrentCount->SetText(Format("{0}/{1}", count, Tables().ItemList.At(EItem::ExtraHeart).MaxValue));
    view.objEmpty->SetActive(count == 0);
}

Task<> ExtraHeartPopupController::CreateSlots() {
    auto& view = GetView<ExtraHeartPopupView>();
    // All missing slots are created before the first wait. A second call that starts during the
    // opening animations therefore already counts them and adds none twice.
    std::vector<Handle<Node>> added;
    // Existing slots are counted, so only the difference is added: with 3 slots and an amount of
    // 5, two are made.
    while (view.rectContent->ChildCount() < ItemController::Amount(EItem::ExtraHeart)) {
        const Handle<Node> slot = &view.srcExtraHeartSlot.Instantiate(&*view.rectContent);
        slot->Get<Button>().onClick.Connect(this, [this, slot] { return OnClickUseExtraHeart(slot); });
        added.push_back(slot);
    }
    for (const Handle<Node>& slot : added) {
        // A slot can be used and destroyed while earlier ones are still opening, so its handle is
        // checked after each wait.
        if (slot) slot->Get<Animator>().Play("Open");
        // Real time, since the popup may lie over a stopped game.
        co_await DelayUnscaled(SecondsBetweenSlots);
    }
}

Task<> ExtraHeartPopupController::OnClickBuyHeartEvent() {
    if (!ShopUtils::IsCanBuy(ShopProductId)) {
        const auto shop = CreatePopup<UIShopPopupController>();
        // The shop's answer is not looked at: the purchase below is tried once the shop has
        // closed, whatever happened there.
        co_await shop->AwaitResult();
    }
    const BuyResponse response = co_await TryBuy(ShopProductId);
    if (response.Success()) co_return co_await CreateSlots();
    co_await PurchaseAlerts::Failed(
        Format("\nErrorCode:{0} ({1})", static_cast<int>(response.errorCode), EnumName(response.errorCode)));
}

namespace {

/// Unlimited hearts count as running while a whole second of them is left.
bool UnlimitedHeartsRun() {
    const auto buff = BuffModelFactory::TryGetCacheBuffModel(EBuff::InfinityHeart);
    // With 0.9 seconds left the truncated value is 0 and the buff no longer counts; with 1.0 it
    // still does. A missing buff model counts as not running.
    return buff && std::trunc((buff->RemainTime.Value().DateTime() - Clock::UtcNow()).TotalSeconds()) >= 1;
}

}  // namespace

Task<> ExtraHeartPopupController::OnClickUseExtraHeart(Handle<Node> slot) {
    // Both refusals come before TryUseItem, so no extra heart is spent while hearts are unlimited
    // or already at their maximum.
    if (UnlimitedHeartsRun()) co_return ToastMessage::Message(Localize("Heart_Msg_UsingHeartBuff"));
    if (ItemController::Amount(EItem::Heart) >= Tables().ItemList.At(EItem::Heart).MaxValue) {
        co_await SystemPopupController::Alert(Localize("Heart_Msg_MaxHeart"), "", Localize("Common_Confirm"));
        co_return;
    }
    if (!ItemController::TryUseItem(EItem::ExtraHeart, 1)) co_return;

    // The slot goes together with the amount. CreateSlots compares the two, and a slot left behind
    // would make it add one too few after the next purchase.
    slot->Destroy();
    EventLogManager& events = EventLogManager::Instance();
    events.AddItemTraceCacheItem(EItem::Heart);
    ItemController::ChangeItem(ItemData(EItem::Heart, 1));
    events.LogItemTrace("extra_heart");
    // Saves after both amounts have changed, so that the spent extra heart and the gained heart
    // are stored together.
    co_await GameService::SaveAllData();
}

}  // namespace Orvane::UI
