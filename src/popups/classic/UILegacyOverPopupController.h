#pragma once

#include "gameplay/board/IBoardPopups.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

/// Offers to continue an endless run for coins, or for an advertisement, after which the device has to wait for the
/// next one. It answers true when the run goes on.
class UILegacyOverPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_LegacyOver";
    /// The preference that holds the end of the wait.
    static constexpr std::string_view CooldownKey = "NextAvailableTime";

    void Show(const IBoardPopups::ContinueOffer& offer);
    void OnClickOkay() override { RunTask(ContinueForCoins()); }

private:
    Task<> CountDown();
    Task<> ContinueForCoins();
    Task<> ContinueForAdvertisement();

    int _price = 0;
};

}  // namespace Orvane::UI
