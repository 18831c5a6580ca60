#pragma once

#include "services/screens/PopupController.h"

namespace Orvane::UI {

class ItemIconView;
class PurchaseButtonView;

class UIItemBuyPopupView : public PopupView {
public:
    Handle<Button> btnClickPurchase;
    OptionalHandle<ItemIconView> itemIconView;
    OptionalHandle<PurchaseButtonView> purchaseButtonView;
    OptionalHandle<Text> textShopProductContent;
    OptionalHandle<Text> textCurrencyExpression;

    void Describe(Fields& fields) override;
};

/// Offers one product of the shop table. It closes with true once that is bought, and stays open after a failure.
class UIItemBuyPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_ItemBuy";

    /// An unknown product leaves the popup as it is.
    void SetProductId(int id);
    /// Only describes the product: an OK button takes the place of the price.
    void SetDesc();
    /// With false the popup opens without its sound, for a button that has just played one.
    void SetSound(bool active);

protected:
    void Initialize(PopupView& view) override;
    /// Opens the shop.
    virtual Task<> OnShortOfCoins();

private:
    Task<> OnClickPurchaseEvent();

    int _shopProductId = 0;
    bool _isPurchasing = false;
};

/// Offers the pack that removes advertisements.
class UIAdPackPopupController final : public UIItemBuyPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_AdPack";
    static constexpr int ShopProductId = 10102;

private:
    void Initialize(PopupView& view) override;
};

}  // namespace Orvane::UI
