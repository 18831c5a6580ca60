/*
 * Fills in the continue offer, runs the countdown to the next advertisement and answers true once
 * either way of paying succeeds. Show keeps the price that the coin path charges later, so it has
 * to run first. The countdown and the advertisement path share one stored date, which is written
 * after an advertisement pays. A payment that does not go through leaves the popup open.
 */
#include "popups/classic/UILegacyOverPopupController.h"

#include "engine/core/Wait.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "gameplay/Define.h"
#include "gameplay/board/BoardValues.h"
#include "platform/Preferences.h"
#include "popups/ContinuePayment.h"
#include "services/common/TimeExtensions.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "widgets/items/PurchaseButtonView.h"
#include "widgets/text/UIPopupView.h"

namespace Orvane::UI {
namespace {

/// None when an advertisement may be watched.
std::optional<TimeSpan> CooldownLeft() {
    // Text that does not parse as a date counts as no wait, and so does an end that has been
    // reached, which is what ends the loop in CountDown.
    const auto end = DateTime::TryParseRoundTrip(Prefs::GetString(UILegacyOverPopupController::CooldownKey));
    if (!end || *end <= Clock::UtcNow()) return std::nullopt;
    return TimeExtensions::RemainDateTime(*end);
}

}  // namespace

void UILegacyOverPopupController::Show(const IBoardPopups::ContinueOffer& offer) {
    _price = offer.price;
    auto& view = GetView<UIPopupView>();
    view.SetTitle(offer.title);
    view.SetDesc(offer.description);
    view.SetSubDescription(std::to_string(offer.score));
    view.btnOkay->GetNode().FindInChildren<PurchaseButtonView>()->SetPrice(std::to_string(_price));
    view.onClickOkay2.Connect(this, [this] { return ContinueForAdvertisement(); });
    RunTask(CountDown());
}

Task<> UILegacyOverPopupController::CountDown() {
    auto& view = GetView<UIPopupView>();
    Animator& look = view.btnOkay2->GetNode().Get<Animator>();
    look.Play("Waiting");
    while (const auto left = CooldownLeft()) {
        // With 3725 seconds left the button reads 01:02:05.
        view.SetOkay2text(Format("{0:D2}:{1:D2}:{2:D2}", left->Hours(), left->Minutes(), left->Seconds()));
        co_await NextFrame();
    }
    look.Play("Ready");
    view.SetOkay2text(Localize("LegacyOver_Ad"));
}

Task<> UILegacyOverPopupController::ContinueForCoins() {
    // The board saves the coins with the run that they continue.
    if (!co_await ContinuePayment::WithCoins(_price)) co_return;
    ContinuePayment::LogCoins(_price);
    SetTaskResult(true);
}

Task<> UILegacyOverPopupController::ContinueForAdvertisement() {
    // The button stays connected during the wait, so an early tap gets a message instead of an
    // advertisement.
    if (CooldownLeft()) co_return ToastMessage::Message(Localize("Toast_Legacyover_ContinueAd"));
    if (!co_await ContinuePayment::WithAdvertisement()) co_return;
    const DateTime next = Clock::UtcNow().AddSeconds(BoardValue(Define::InfinityModeContinue_Time));
    // Written in the round-trip format because CooldownLeft parses it back as such.
    Prefs::SetString(CooldownKey, next.ToString("o"));
    Prefs::Save();
    ContinuePayment::LogAdvertisement();
    SetTaskResult(true);
}

}  // namespace Orvane::UI
