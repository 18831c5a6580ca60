#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Orvane::UI {

/// The places where something can be bought, for the widgets and popups that lead there. Each task ends when its
/// popup has closed.
class IPurchaseScreens {
public:
    virtual ~IPurchaseScreens() = default;

    virtual Task<> OpenShop() = 0;
    /// True when hearts were obtained. With `useExtraHeartAtOnce`, the free-heart button spends one without asking.
    virtual Task<bool> OfferHearts(bool useExtraHeartAtOnce) = 0;
    virtual Task<bool> OfferItem(int productId, bool sound) = 0;
    /// The store's price of a product, with its currency.
    virtual std::string StorePrice(int productId) const = 0;
};

}  // namespace Orvane::UI
