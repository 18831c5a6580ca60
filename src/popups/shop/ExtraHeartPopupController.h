#pragma once

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

class PurchaseButtonView;

class ExtraHeartPopupView : public PopupView {
public:
    Handle<Text> textCurrentCount;
    /// A Button with an Animator that has the state "Open".
    Template srcExtraHeartSlot;
    Handle<Node> rectContent;
    Handle<Node> objEmpty;
    Handle<Button> btnBuyHeart;
    Handle<PurchaseButtonView> purchaseButtonView;

    void Describe(Fields& fields) override;
};

/// The storage of extra hearts: a slot for each, which a tap turns into a heart. When it is empty it offers a refill.
class ExtraHeartPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_ExtraHeart";
    static constexpr int ShopProductId = 3002;

private:
    void Initialize(PopupView& view) override;
    void ShowCount(std::int64_t count);
    /// Adds those that are missing, and opens them one after the other.
    Task<> CreateSlots();
    Task<> OnClickBuyHeartEvent();
    Task<> OnClickUseExtraHeart(Handle<Node> slot);
};

}  // namespace Orvane::UI
