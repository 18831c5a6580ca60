#pragma once

#include "services/screens/PopupController.h"

namespace Orvane::UI {

class UIShopView;

class UIShopPopupView : public PopupView {
public:
    Handle<UIShopView> shopView;
    Handle<Button> btnMoreShopItems;

    void Describe(Fields& fields) override;
};

/// The shop for a player who has run short of coins: the front products, and a button for the rest.
class UIShopPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Shop";

private:
    void Initialize(PopupView& view) override;
    void Dispose() override;
    void OnClickMoreShopItemEvent();
};

}  // namespace Orvane::UI
