#pragma once

#include <string>

#include "engine/core/Task.h"
#include "monetisation/shop/BuyResponse.h"

namespace Orvane::UI {

/// ShopController::BuyItem, but an error of the store is logged and answered like a cancellation.
Task<BuyResponse> TryBuy(int productId);

}  // namespace Orvane::UI

/// What the player is told when a purchase does not go through. Each ends when its alert has closed.
namespace Orvane::UI::PurchaseAlerts {

/// `detail` follows the message as it is.
Task<> Failed(std::string detail = {});
Task<> NoTable(int productId);

}  // namespace Orvane::UI::PurchaseAlerts
