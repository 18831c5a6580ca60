#pragma once

#include "popups/shop/UIItemBuyPopupController.h"

namespace Orvane::UI {

class HeartChargePopupView : public UIItemBuyPopupView {
public:
    Handle<Button> btnFreeHeart;
    Handle<Text> textFreeHeartCount;
    /// Takes the place of the purchase button while the storage of extra hearts is full.
    Handle<Button> btnMaxHeart;
    Handle<PurchaseButtonView> maxButtonView;

    void Describe(Fields& fields) override;
};

/// Sells hearts, and leads to the stored extra ones.
class HeartBuyPopupController final : public UIItemBuyPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_HeartBuy";
    static constexpr int HeartShopProductId = 3001;

    /// From now on the free-heart button spends an extra heart at once and closes the popup with true.
    void ChangeFreeHeartBtn() { _usesExtraHeartAtOnce = true; }

private:
    void Initialize(PopupView& view) override;
    void ShowExtraHearts(std::int64_t count);
    Task<> OnClickFreeHeart();

    bool _usesExtraHeartAtOnce = false;
    bool _isExtraHeartSpent = false;
};

}  // namespace Orvane::UI
