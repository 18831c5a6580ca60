/*
 * Declares the implementation of IPurchaseScreens that opens the shop and purchase popups; it
 * keeps no state of its own.
 */
#pragma once

#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {

class PurchaseScreens final : public IPurchaseScreens {
public:
    Task<> OpenShop() override;
    Task<bool> OfferHearts(bool useExtraHeartAtOnce) override;
    Task<bool> OfferItem(int productId, bool sound) override;
    std::string StorePrice(int productId) const override;
};

}  // namespace Orvane::UI
