/*
 * Wraps a shop purchase so that callers get a failed response in place of a store exception, and
 * shows the alerts for purchases that fail or have no table row.
 */
#include "popups/shop/PurchaseAlerts.h"

#include "engine/core/Log.h"
#include "monetisation/shop/ShopController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/SystemPopupController.h"

namespace Orvane::UI {

Task<BuyResponse> TryBuy(int productId) {
    // The await is inside the try, so an exception thrown later, while the purchase is under way,
    // is caught too.
    try {
        co_return co_await ShopController::BuyItem(productId);
    } catch (const std::exception&) {
        Log::Exception();
    }
    co_return BuyResponse::Fail(GameErrorCode::IAP_USER_CANCELLED);
}

}  // namespace Orvane::UI

namespace Orvane::UI::PurchaseAlerts {

// The caller brings the separator along, as the extra-heart popup does with a leading line break.
Task<> Failed(std::string detail) {
    co_await SystemPopupController::Alert(Localize("Common_Shop_PurchaseFailed") + detail, "",
                                          Localize("Common_Confirm"));
}

Task<> NoTable(int productId) {
    co_await SystemPopupController::Alert(Format("[Id:{0}] No table", productId), "", "Ok");
}

}  // namespace Orvane::UI::PurchaseAlerts
