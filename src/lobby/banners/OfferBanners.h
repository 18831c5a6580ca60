#pragma once

#include <memory>
#include <string_view>

#include "lobby/banners/LobbyBanners.h"

namespace Orvane::UI {

class OfferPopupController;

/// A special offer, shown from a best endless score until it has been bought. It opens by itself after the run that
/// earned it.
class OfferBanner : public LobbyBanner {
public:
    int shopProductId;

    void Refresh();
    void Describe(Fields& fields) override;

protected:
    /// `condition` is its row of the Common table, and `shownTrigger` what PackageTrigger becomes once it has opened.
    /// Only an offer that `mayNeedNothing` can do without an item that the player must hold.
    OfferBanner(int productId, std::string_view condition, int shownTrigger, bool mayNeedNothing)
        : shopProductId(productId),
          _condition(condition),
          _shownTrigger(shownTrigger),
          _mayNeedNothing(mayNeedNothing) {}

    virtual std::shared_ptr<OfferPopupController> CreatePopup() const = 0;

private:
    void OnStart() final;
    Task<> Open() final;
    bool IsOnOffer() const;

    Handle<Text> _label;
    std::string_view _condition;
    int _shownTrigger;
    bool _mayNeedNothing;
};

class UI_SB_Banner final : public OfferBanner {
public:
    UI_SB_Banner() : OfferBanner(31035, "PACKAGE_CONDITION_SSB", 4, true) {}

private:
    std::shared_ptr<OfferPopupController> CreatePopup() const override;
};

class UI_SSB_Banner final : public OfferBanner {
public:
    UI_SSB_Banner() : OfferBanner(31056, "PACKAGE_CONDITION_SSSB", 6, false) {}

private:
    std::shared_ptr<OfferPopupController> CreatePopup() const override;
};

}  // namespace Orvane::UI
