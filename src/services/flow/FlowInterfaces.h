#pragma once

#include <functional>
#include <optional>

#include "engine/core/Service.h"
#include "engine/core/Task.h"
#include "services/Identifiers.h"
#include "services/flow/GameResultData.h"

// What the game flow needs of the floors above it. A game can be played without events, advertisements and a backend,
// so those three may be left unprovided.
namespace Orvane {

/// The popups round the end of a game. Each opens before it returns, and its task ends with the player's answer.
class IResultScreens {
public:
    virtual ~IResultScreens() = default;

    /// Offers to continue a lost game for coins or an advertisement; for `Stop`, asks whether to play on.
    virtual Task<GameOverResult> OfferContinue(std::vector<ItemData> lostItems, GameFailType failType) = 0;
    /// Offers another try. On true, the boosts chosen for it have been made the active ones and spent.
    virtual Task<bool> OfferRetry() = 0;
    virtual Task<> ShowClear(GameResultData result) = 0;
    virtual Task<> ShowDailyChallengeClear(GameResultData result) = 0;
    /// True when the player plays on.
    virtual Task<bool> AskDailyChallengeGiveUp(std::string message) = 0;
    /// The pause closes when `giveUp` answers true.
    virtual Task<> ShowPause(std::function<Task<bool>()> giveUp) = 0;
    virtual Task<> OfferItem(int productId) = 0;
};

class IGameEvents {
public:
    virtual ~IGameEvents() = default;

    /// Called before an item's amount changes.
    virtual void AddItemTraceCacheItem(int itemId) = 0;
    virtual void AddUsedItemInGame(const ItemData& item) = 0;
    virtual void LogItemTrace(std::string_view source) = 0;
    virtual void LogPlayGame(int gameMode, int playType) = 0;
    virtual void LogEndGame(const GameResultData& result, int action) = 0;
    virtual void LogStopGame(int action) = 0;
    virtual void LogContinuousGame(int costType, const std::optional<ItemData>& costItem) = 0;
    virtual void AFEventStageClear1() = 0;
    virtual void AFEventClearStage(int stageLevel) = 0;
    /// Counts toward the review prompt.
    virtual void AddWinCount() = 0;
};

/// Tells the game's analytics, if there are any. They never hold up or break the game.
template <class Event, class... Arguments>
void Report(Event IGameEvents::* event, const Arguments&... arguments) {
    if (IGameEvents* events = Service<IGameEvents>::Find()) Guarded([&] { (events->*event)(arguments...); });
}

class IGameAdvertisements {
public:
    virtual ~IGameAdvertisements() = default;
    virtual Task<bool> ShowInterstitial(std::string placement) = 0;
    /// True when the reward was earned.
    virtual Task<bool> ShowRewardVideo(std::string placement) = 0;
};

struct WeeklyPeriod {
    DateTime serverTime;
    int weeklyIndex = 0;
    DateTime endTime;
};

/// The game's cloud functions and remote settings. A call that fails is logged, and gives nothing.
class IGameBackend {
public:
    virtual ~IGameBackend() = default;

    /// Records the player's total of rank stars.
    virtual Task<> RecordLeaderboard() = 0;
    virtual Task<> RecordDailyChallengeLeaderboard(int score, float clearTime) = 0;
    virtual Task<> RecordEndlessLeaderboard(int bestScore) = 0;
    virtual Task<std::optional<WeeklyPeriod>> GetWeeklyIndexData() = 0;
    /// The remote setting "update_version".
    virtual Task<std::string> RequiredVersion() = 0;
};

}  // namespace Orvane
