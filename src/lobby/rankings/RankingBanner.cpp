/*
 * Opens the ranking popup on the banner's tab, after copying the best score into the preference
 * from which the score tab reads the player's own score.
 */
#include "lobby/rankings/RankingBanner.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/Managers.h"
#include "lobby/rankings/UIRankingPopupController.h"
#include "platform/Preferences.h"

namespace Orvane::UI {

ORVANE_COMPONENT(RankingBanner, Component, _btn, _home)

void RankingBanner::OnCreate() {
    _btn->onClick.Connect(this, [this] { Open(); });
}

void RankingBanner::Open() const {
    Prefs::SetInt(UIRankingPopupController::BestScoreKey, Managers::Data().BestScore);
    const auto popup = PopupController::CreatePopup<UIRankingPopupController>();
    _home ? popup->SetScoreTab() : popup->SetStarTab();
}

}  // namespace Orvane::UI
