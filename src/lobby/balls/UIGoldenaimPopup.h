#pragma once

#include "services/screens/PopupController.h"

namespace Orvane {
class Toggle;
}

namespace Orvane::UI {

namespace GoldenAim {

inline constexpr int ItemId = 49999;

/// The preference that switches it for the stages (`main`) or for endless runs. Absent, it reads as on; the stages'
/// switch is on above 0, the endless one whenever it is not 0, as the games read them.
constexpr std::string_view SwitchKey(bool main) {
    return main ? "Goldenaim" : "GoldenaimInfinity";
}
bool IsSwitchedOn(bool main);
int UnlockLevel();

}  // namespace GoldenAim

class UIGoldenaimPopupView : public PopupView {
public:
    /// True for the stages, where uses are spent; false for endless runs, where there is only the switch.
    void SetMain(bool isMain);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RefreshUI();
    Task<> WatchAd();
    Task<> OfferPack();

    Handle<Button> _btnAd, _btnFree, _btnPurchase;
    Handle<Toggle> _btnToggle;
    Handle<Text> _textApplied;
    bool _main = false;
};

/// Where the player gets uses of the golden aim, or switches it.
class UIGoldenaimPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Goldenaim";

    void SetMain(bool isMain) { GetView<UIGoldenaimPopupView>().SetMain(isMain); }
};

}  // namespace Orvane::UI
