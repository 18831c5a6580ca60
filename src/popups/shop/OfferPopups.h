#pragma once

#include "popups/shop/UIItemBuyPopupController.h"

namespace Orvane::UI {

/// Confirms the special offer of a banner. A shortage of coins is a failure like any other.
class OfferPopupController : public UIItemBuyPopupController {
public:
    void Init(std::string_view title, int productId, std::string_view price);

private:
    Task<> OnShortOfCoins() override;
};

class UISBPopupController final : public OfferPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_SBBuy";
};

class UISSBPopupController final : public OfferPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_SSBBuy";
};

}  // namespace Orvane::UI
