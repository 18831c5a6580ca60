#pragma once

#include <optional>
#include <span>

#include "analytics/logging/GameEventLogData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "services/flow/FlowInterfaces.h"
#include "services/screens/Singleton.h"

namespace Orvane {

struct ShopProductListData;

/// The game's catalogue of analytics events: it turns each situation into a named event with its parameters. While
/// event logging is not set up, nothing is sent.
class EventLogManager final : public Common::Singleton<EventLogManager>, public Object, public IGameEvents {
public:
    /// The load hook: sets the event client up, unless the game has no id.
    static void InitializeSetting();
    /// Any event, with a JSON object of parameters.
    static void Send(std::string_view eventName, const Json& parameters = Json::Object(),
                     Brel::LoggerOptions options = Brel::LoggerOptions::Default);

    void SetUserId(const std::string& userId);

    // Sessions. Pauses and resumes report themselves.
    void LogSessionStart();
    /// Once for each installation.
    void LogSessionAppStart();
    void LogUserData();

    // Item traces: note the items that are about to change, change them, then name the cause.
    void AddItemTraceCacheItem(int itemId) override;
    void AddItemTraceCacheItem(std::span<const ItemData> items);
    void AddItemTraceCacheItem(std::span<const int> itemIds);
    void LogItemTrace(std::string_view sourceName) override;

    // The shop. Type 0 is the lobby's page and 1 the popup.
    void LogShopEnter(int type);
    void LogShopExit(int type);
    /// Only a store purchase has an order id.
    void LogShopBuySuccess(const ShopProductListData& row, const std::optional<std::string>& orderId = {});
    void LogShopBuyFail(const ShopProductListData& row);

    // Matches.
    /// Game mode 0 is a stage, 1 an endless run and 2 the daily challenge; play type 1 is a retry or a resumed run.
    void LogPlayGame(int gameMode, int playType) override;
    void AddUsedItemInGame(const ItemData& item) override;
    /// Cost type 1 is coins, 4 an advertisement, 5 one that the no-ads buff waived, and 6 a ball collection's bonus.
    void LogContinuousGame(int costType, const std::optional<ItemData>& costItem = {}) override;
    void LogEndGame(const GameResultData& result, int action) override;
    void LogStopGame(int action) override;
    /// The game mode of the match that is under way, or -1.
    int LastedLogPlace() const { return _lastedLogPlace; }
    void AddWinCount() override;

    // Milestones for the attribution service. All but AFEventClearStage are sent once for each installation.
    void AFEventStageClear1() override { SendMilestone("af_stage_success_1"); }
    void AFEventClearStage(int stageLevel) override;
    void AFEventLobbyFirst() { SendMilestone("af_lobby_first"); }
    void AFEventUnlockDailyReward() { SendMilestone("af_level_unlock_daily_reward"); }
    void AFEventUnlockWeeklyChallenge() { SendMilestone("af_level_unlock_weekly_challenge"); }
    void AFEventUnlockDailyChallenge() { SendMilestone("af_level_unlock_daily_challenge"); }
    void AFEventUnlockBuddy() { SendMilestone("af_level_unlock_buddy"); }
    void AFEventUnlockSerialWinBonus() { SendMilestone("af_level_unlock_serial_win"); }
    void AFEventUnlockItem(int itemId);

private:
    static constexpr int NoMatch = -1;

    struct Pause {
        double sinceStartup = 0;
        DateTime localTime;
    };

    void Initialize() override;
    void OnPause();
    void OnResume();
    static void SendMilestone(std::string_view eventName, const Json& parameters = Json::Object());
    /// The parameters with which the events of a running match begin.
    Json MatchParameters() const;
    int ContinueCount() const;
    Json TakeUsedItems();

    std::optional<Pause> _pause;
    double _totalSessionPauseTime = 0;
    double _shopEnterSinceStartup = 0;
    int _lastedLogPlace = NoMatch;
    int _lastedLogType = 0;
    std::vector<ItemData> _usedItemsInGame;
    std::vector<ItemData> _itemsBeforeChange;
};

}  // namespace Orvane
