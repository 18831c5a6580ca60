/*
 * Fills the heart purchase popup and keeps its buttons in step with the number of stored extra
 * hearts. Buying is left to the base class. The free-heart button opens the extra-heart popup or,
 * after ChangeFreeHeartBtn, spends one extra heart here and closes with true.
 */
#include "popups/shop/HeartBuyPopupController.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "popups/shop/ExtraHeartPopupController.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/PurchaseButtonView.h"

namespace Orvane::UI {
namespace {

constexpr int StorageSize = 10;

}  // namespace

ORVANE_COMPONENT(HeartChargePopupView, UIItemBuyPopupView, btnFreeHeart, textFreeHeartCount, btnMaxHeart, maxButtonView)

void HeartBuyPopupController::Initialize(PopupView& view) {
    UIItemBuyPopupController::Initialize(view);
    SetProductId(HeartShopProductId);
    // Comes after SetProductId, which may set a title from the shop table that this one has to
    // replace.
    view.SetTitle(Localize(GameService::Session().PlayingGame ? "Heart_Title_Ingame" : "HeartBuy_Title"));

    auto& hearts = GetView<HeartChargePopupView>();
    if (const auto* row = Tables().ShopProductList.GetData(HeartShopProductId))
        hearts.maxButtonView->SetProductData(*row);
    hearts.btnFreeHeart->onClick.Connect(this, &HeartBuyPopupController::OnClickFreeHeart);
    hearts.btnMaxHeart->onClick.Connect(this, [] { ToastMessage::Message(Localize("sysmsg_heartstroage_full")); });
    ItemModelFactory::CreateOrGet(EItem::ExtraHeart)
        ->ItemValue.Subscribe(this, &HeartBuyPopupController::ShowExtraHearts);
}

void HeartBuyPopupController::ShowExtraHearts(std::int64_t count) {
    if (!_popupView) return;
    auto& view = GetView<HeartChargePopupView>();
    view.btnFreeHeart->SetInteractable(count != 0);
    view.textFreeHeartCount->SetText(Format("{0}/{1}", count, StorageSize));
    // At 0 only the free heart is disabled, and from 1 to 9 both buttons work. At 10 the purchase
    // gives way to the full-storage button; at 11 it is shown again, but disabled.
    view.btnClickPurchase->SetInteractable(count < StorageSize);
    // Only a storage exactly full swaps the purchase for the full-storage button.
    view.btnClickPurchase->SetNodeActive(count != StorageSize);
    view.btnMaxHeart->SetNodeActive(count == StorageSize);
}

Task<> HeartBuyPopupController::OnClickFreeHeart() {
    if (!_usesExtraHeartAtOnce) {
        CreatePopup<ExtraHeartPopupController>();
        co_return;
    }
    // The flag is set before the save is awaited, so another tap during the save cannot spend a
    // second extra heart. A failed TryUseItem leaves it unset, and the button can be tried again.
    if (_isExtraHeartSpent || !ItemController::TryUseItem(EItem::ExtraHeart, 1)) co_return;
    _isExtraHeartSpent = true;
    ItemController::ChangeItem(ItemData(EItem::Heart, 1));
    co_await GameService::SaveAllData();
    SetTaskResult(true);
}

}  // namespace Orvane::UI
