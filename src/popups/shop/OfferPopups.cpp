/*
 * Sets up an offer popup with the caller's title and price text, and answers a lack of coins with
 * the plain failure alert instead of the shop.
 */
#include "popups/shop/OfferPopups.h"

#include "engine/render/Text.h"
#include "popups/shop/PurchaseAlerts.h"

namespace Orvane::UI {

void OfferPopupController::Init(std::string_view title, int productId, std::string_view price) {
    // The product comes first, since SetProductId may set a title of its own, which the given one
    // must replace.
    SetProductId(productId);
    auto& view = GetView<UIItemBuyPopupView>();
    view.SetTitle(title);
    if (view.textCurrencyExpression) view.textCurrencyExpression->SetText(price);
}

Task<> OfferPopupController::OnShortOfCoins() {
    return PurchaseAlerts::Failed();
}

}  // namespace Orvane::UI
