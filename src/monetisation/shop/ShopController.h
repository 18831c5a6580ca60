#pragma once

#include "engine/core/Task.h"
#include "monetisation/shop/BuyResponse.h"

namespace Orvane {

struct ShopProductListData;

namespace ShopController {

/// The preference that is 1 from a store purchase until the return from the store's sheet.
inline constexpr std::string_view PurchasingKey = "isPurchasing";

/// The one way to buy a row of the shop table: it takes the payment, grants, saves and reports, and runs to its end
/// whether or not anyone waits. It answers `NO_TABLE`, `NOT_ENOUGH_MONEY`, or `IAP_USER_CANCELLED` (also for an
/// advertisement that was not watched); any other failure is thrown, a purchase that could not be saved among them, or
/// only logged when nobody waits any more.
Task<BuyResponse> BuyItem(int shopProductId);

}  // namespace ShopController

namespace ShopUtils {

/// Whether the product is shown.
bool CheckCondition(const ShopProductListData& row);
/// Whether the player can pay for it now. Throws std::out_of_range unless it is free or costs coins or money.
bool IsCanBuy(int shopProductId);

}  // namespace ShopUtils
}  // namespace Orvane
