#pragma once

#include "lobby/rankings/Ranking.h"
#include "lobby/rankings/UILeaderboardView.h"
#include "services/screens/Controller.h"

namespace Orvane::UI {

class UIDailyChallengeController;

class UIDailyChallengeView : public UILeaderboardView {
public:
    Handle<Text> textChallengeRemainTime, textLockMessage;
    Handle<Button> btnPlayGame, btnGuideDailyChallenge;
    Handle<Node> objLevelLock, objNormal;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    std::shared_ptr<UIDailyChallengeController> _page;
};

/// The lobby page of the daily challenge: the day's ranking, the time left, and the way into a game. There is one for
/// the application, which serves each lobby's view in turn, so the ranking is kept over a game.
class UIDailyChallengeController : public Controller {
public:
    void Initialize(UIDailyChallengeView& view);
    /// Makes the next visit fetch the ranking again.
    void ResetReceiveTime() { _fetcher.Expire(); }
    /// Until the day ends on the server's clock; none before the first reply.
    std::optional<TimeSpan> RemainTime() const;

private:
    void InitializeInternal() override;
    void Subscribe();
    void Dispose();
    Task<> Visit();
    Task<> Request();
    void OnInternetCheck(bool online);
    void RefreshUIUserRanking();

    Handle<UIDailyChallengeView> _view;
    std::optional<LeaderboardData> _leaderboardData;
    RankingFetcher _fetcher;
    bool _visiting = false;
    ScopedConnection _newRecord;
};

}  // namespace Orvane::UI
