/*
 * Implements the purchase interface by creating the matching popup, configuring it and then
 * waiting for its result, so that callers need not know the popup classes.
 */
#include "popups/shop/PurchaseScreens.h"

#include "monetisation/shop/IAPController.h"
#include "popups/shop/HeartBuyPopupController.h"
#include "popups/shop/UIShopPopupController.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {

Task<> PurchaseScreens::OpenShop() {
    const auto popup = PopupController::CreatePopup<UIShopPopupController>();
    // The answer is dropped; the task only tells that the shop has closed.
    co_await popup->AwaitResult();
}

Task<bool> PurchaseScreens::OfferHearts(bool useExtraHeartAtOnce) {
    const auto popup = PopupController::CreatePopup<HeartBuyPopupController>();
    // Set before the wait, so that the free-heart button has its mode by the first tap.
    if (useExtraHeartAtOnce) popup->ChangeFreeHeartBtn();
    co_return co_await popup->AwaitResult();
}

Task<bool> PurchaseScreens::OfferItem(int productId, bool sound) {
    const auto popup = PopupController::CreatePopup<UIItemBuyPopupController>();
    popup->SetSound(sound);
    popup->SetProductId(productId);
    co_return co_await popup->AwaitResult();
}

std::string PurchaseScreens::StorePrice(int productId) const {
    // Uses At without a check for a missing row, so the id has to be one from the shop table.
    return IAPController::Instance().GetPriceTextISO(Tables().ShopProductList.At(productId));
}

}  // namespace Orvane::UI
