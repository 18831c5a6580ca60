#pragma once

#include "popups/play/UIPlaySelectBoostPopupController.h"

namespace Orvane::UI {

class CustomPopupView : public UIPlaySelectBoostPopupView {
public:
    Handle<Node> objGoldenaimTag, objFinger;
    /// The opacity of a bonus that the streak has not earned yet.
    float unearnedAlpha = 0.4f;

    void Describe(Fields& fields) override;
};

/// The play-entry popup of the home page. It adds the golden aim, and shows the streak's bonuses still to be earned.
class CustomPlayController : public UIPlaySelectBoostPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_CustomPlay";

    void OnClickOkay() override;

private:
    enum class Goldenaim { None, Use, Adfree };

    void Initialize(PopupView& view) override;
    void CreateSerialWinBonusItem() override;
    void ShowStage() override;
    Task<> IntroduceBoost(std::shared_ptr<UIToggleItemIndicatorController> toggle, float delay) override;
    static Goldenaim AvailableGoldenaim();

    Goldenaim _goldenaim = Goldenaim::None;
};

}  // namespace Orvane::UI
