#include "analytics/review/InAppReviewHandler.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Review.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/SystemPopupController.h"

namespace Orvane::InAppReviewHandler {
namespace {

constexpr std::string_view AskedKey = "ReviewBefore";

struct Wins {
    int count = 0;
};

bool HasReviewLevel() {
    return GameService::UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockReview();
}

Task<> Ask() {
    // The store's prompt would lie over an advertisement, such as the one that greets a returning player, and over
    // its close button: it comes once that has gone. Only then is it decided and noted, so that a player who quits
    // over the advertisement keeps the one first ask.
    co_await WaitUntil([] { return !Service<Platform::IAdNetwork>::Get().IsShowing(); });
    const bool isDueAgain =
        std::ranges::count(CommonStaticValue::GetLevelUnlockReviewArrayValue(), Global<Wins>().count);
    if (Prefs::HasKey(AskedKey) && !isDueAgain) co_return;
    Prefs::SetInt(AskedKey, 0);
    Log::Info("Called InAppReview");

    auto& review = Service<Platform::IReview>::Get();
    const auto ticket = co_await review.RequestFlow();
    if (ticket && co_await review.LaunchFlow(*ticket)) co_return;

    if (co_await SystemPopupController::Dialog(Localize("Review_Ask"), "", Localize("Common_Yes"),
                                               Localize("Common_No"))) {
        auto& device = Service<Platform::IDevice>::Get();
        device.OpenUrl("market://details?id=" + device.Info().appIdentifier);
    }
}

}  // namespace

void AddWinCount() {
    if (HasReviewLevel()) ++Global<Wins>().count;
}

void RateAndReview() {
    if (HasReviewLevel()) Ask().Detach();
}

}  // namespace Orvane::InAppReviewHandler
