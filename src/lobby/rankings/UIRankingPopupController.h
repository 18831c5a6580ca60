#pragma once

#include "lobby/rankings/Ranking.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

/// The endless ranking and the star ranking behind two tabs. Whoever opens it picks a tab, which loads both.
class UIRankingPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Ranking";
    /// The preference from which the player's endless score is taken.
    static constexpr std::string_view BestScoreKey = "BestScore";

    void SetScoreTab() { RunTask(ShowTab(true)); }
    void SetStarTab() { RunTask(ShowTab(false)); }

private:
    void Initialize(PopupView& view) override;
    Task<> ShowTab(bool onScoreTab);
    Task<> Request();
    void OnInternetCheck(bool online);
    void RefreshUIUserRanking();
    const std::optional<LeaderboardData>& Shown() const { return _onScoreTab ? _scores : _stars; }

    std::optional<LeaderboardData> _scores, _stars;
    bool _onScoreTab = true;
    RankingFetcher _fetcher;
};

}  // namespace Orvane::UI
