#pragma once

#include "engine/scene/Component.h"
#include "lobby/rankings/Ranking.h"

namespace Orvane::UI {

/// The lobby page of the star ranking. It lies on the node of its UILeaderboardView.
class UILeaderboardController : public Component {
private:
    void OnCreate() override;
    Task<> Visit();
    Task<> Request();
    void OnInternetCheck(bool online);
    void RefreshUIUserRanking();

    Handle<UILeaderboardView> _view;
    std::optional<LeaderboardData> _leaderboardData;
    RankingFetcher _fetcher;
};

}  // namespace Orvane::UI
