/*
 * Builds the parameters of the shop, match and player events and hands them to
 * EventLogManager::Send. A match runs through shared state: LogPlayGame stores the game mode and
 * play type, LogContinuousGame, LogStopGame and LogEndGame read them back, and LogEndGame finally
 * clears the mode. Items used on the way gather in _usedItemsInGame until a stop or an end takes
 * them. Match events leave through SendMatchEvent, which adds the win streak and, for a stage, its
 * difficulty. The free functions above the methods fill in groups of parameters that several
 * events share.
 */
#include <algorithm>

#include "analytics/events/EventLogManager.h"
#include "analytics/review/InAppReviewHandler.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/records/DataStorageManager.h"
#include "services/records/PlayerRecords.h"
#include "services/tables/GameDataCenter.h"

// The events of the shop and of matches, and the player's standing.
namespace Orvane {
namespace {

constexpr int StageMode = 0;
// Caps winning_bonus_level in LogUserData: a streak of 7 is reported as 3, a streak of 2 as 2.
constexpr int MaxWinningBonusLevel = 3;
/// The preference that counts the games of each play type.
constexpr std::string_view StartCounters[] = {"stageCount", "stageCount", "infinityFirstCount",
                                              "infinityContinueCount"};

/// Leaves out an item that the tables do not list.
void AddItem(Json& list, int itemId, std::int64_t amount) {
    // Without a row there is no item_type to report, so the list simply comes out shorter.
    if (const auto* row = Tables().ItemList.GetData(itemId))
        list.Add(Json::Object({{"item_type", static_cast<int>(row->SubType)},
                               {"item_id", itemId},
                               {"item_count", static_cast<int>(amount)}}));
}

// Items with an amount of zero stay in the list, since AddItem checks the tables and not the
// amount.
Json AllItems() {
    Json list = Json::Array();
    for (const auto& model : ItemModelFactory::GetModelList()) AddItem(list, model->ItemId, model->Amount());
    return list;
}

/// A boost that an unlimited buff covers was not spent.
/// Null when no boost was chosen.
Json SpentBoosts() {
    // Null and an empty array differ here: null means that no boost was chosen, an empty array
    // that boosts were chosen but none counted as spent.
    if (GameService::Session().ActiveBoostItemList.empty()) return nullptr;
    Json list = Json::Array();
    for (const ItemData& boost : GameService::Session().ActiveBoostItemList) {
        const auto* unlimited = Tables().ItemInfinityBuff.GetData(boost.itemId.Value());
        // A boost counts as spent when it has no unlimited variant in the table, or when the buff
        // of that variant does not pass CheckValid.
        if (!unlimited || !BuffUtils::CheckValid(unlimited->InfinityBuffId))
            AddItem(list, boost.itemId, boost.itemValue);
    }
    return list;
}

void AddEndlessStanding(Json& parameters) {
    // The same text is both the preference key and the parameter name, so renaming one here also
    // changes where the value is read from.
    for (const char* key : {"infinity_number", "infinity_best_record"}) parameters[key] = Prefs::GetInt(key);
}

// Index 1 is left out because play types 0 and 1 share the "stageCount" preference; reading it too
// would report the same number twice.
void AddStartCounts(Json& parameters) {
    parameters["stage_start_count"] = Prefs::GetInt(StartCounters[0]);
    parameters["infinity_first_start_count"] = Prefs::GetInt(StartCounters[2]);
    parameters["infinity_continue_start_count"] = Prefs::GetInt(StartCounters[3]);
}

void AddStage(Json& parameters, int playType) {
    parameters["stage_number"] = GameService::GameInfo().GameStageId;
    parameters["stage_play_type"] = playType;
}

/// Sends it with the parameters that end every event of a match.
void SendMatchEvent(std::string_view eventName, Json parameters) {
    // A caller that has set its own streak keeps it, as LogStopGame does. The others get the
    // session's prevUserSerialWinCount.
    if (!parameters.Contains("winning_streak"))
        parameters["winning_streak"] = GameService::Session().prevUserSerialWinCount.Value();
    // GameStageId is looked up as a stage only in the Main mode. In other modes, or for a stage
    // without a row, the event goes out without stage_difficulty.
    if (const GameInfo game = GameService::GameInfo(); game.GameMode == EGameMode::Main)
        if (const auto* stage = Tables().StageInfo.GetData(game.GameStageId))
            parameters["stage_difficulty"] = static_cast<int>(stage->Difficulty);
    EventLogManager::Send(eventName, parameters);
}

}  // namespace

void EventLogManager::LogShopEnter(int type) {
    // Unscaled time keeps the visit's length independent of the game's time scale.
    _shopEnterSinceStartup = Time::Unscaled();
    Send("shop_enter", Json::Object({{"shop_type", type}}));
}

void EventLogManager::LogShopExit(int type) {
    // Type -1 stands for a shop that was not entered: there is no start time to measure from, so
    // it is logged and no event is sent.
    if (type == -1) return Log::Info(Format("need shopExit before enter {0}", type));
    // The cast drops the fraction: 12.9 seconds are sent as 12.
    const int seconds = static_cast<int>(Time::Unscaled() - _shopEnterSinceStartup);
    Send("shop_exit", Json::Object({{"shop_type", type}, {"shop_visit_time", seconds}}));
}

void EventLogManager::LogShopBuySuccess(const ShopProductListData& row, const std::optional<std::string>& orderId) {
    // Restarts the clock that LogShopExit reads, as LogShopBuyFail does. With an entry at 10 s, a
    // purchase at 40 s and an exit at 55 s, shop_visit_time is 15.
    _shopEnterSinceStartup = Time::Unscaled();
    Json parameters = Json::Object({{"is_test", false}, {"cost_type", static_cast<int>(row.BuyType)}});
    // The price comes from a different column for each way of paying: Dollar for cash, BuyPrice
    // for the two game currencies, and a plain 0 where nothing is paid.
    switch (row.BuyType) {
        case BuyType::Coin:
        case BuyType::Diamond: parameters["price"] = row.BuyPrice; break;
        case BuyType::Cash: parameters["price"] = row.Dollar; break;
        case BuyType::Free:
        case BuyType::AdFree: parameters["price"] = 0; break;
    }
    parameters["product_id"] = row.Id;
    parameters["product_name"] = row.StringId;
    if (orderId) parameters["order_id"] = *orderId;
    // Tells where the purchase was made. Outside a match _lastedLogPlace is -1, which gives 0;
    // mode 0 gives 1 and mode 2 gives 3. This relies on NoMatch being -1.
    parameters["shop_type"] = _lastedLogPlace + 1;
    AddStartCounts(parameters);
    parameters["stage_number"] = GameService::UserInfo::StageLevel();
    AddEndlessStanding(parameters);
    Send("shop_buysuccess", parameters);
}

void EventLogManager::LogShopBuyFail(const ShopProductListData& row) {
    _shopEnterSinceStartup = Time::Unscaled();
    Send("shop_buyfail", Json::Object({{"is_test", 0},
                                       {"cost_type", static_cast<int>(row.BuyType)},
                                       {"price", row.BuyPrice},
                                       {"product_id", row.Id},
                                       {"product_name", row.StringId}}));
}

void EventLogManager::LogPlayGame(int gameMode, int playType) {
    // Must be set before the match's other events, which take their mode and play type from these
    // two fields.
    _lastedLogPlace = gameMode;
    _lastedLogType = playType;
    // The counter goes up before AddStartCounts reads it, so match_start includes the match that
    // it reports. A play type outside 0 to 3 has no counter, but its event is still sent.
    if (playType >= 0 && playType < std::ssize(StartCounters))
        Prefs::SetInt(StartCounters[playType], SaturatingAdd(Prefs::GetInt(StartCounters[playType]), 1));

    Json parameters = Json::Object({{"game_mode", gameMode}});
    AddEndlessStanding(parameters);
    AddStartCounts(parameters);
    AddStage(parameters, playType);
    parameters["item_use"] = SpentBoosts();
    parameters["item_amount"] = AllItems();
    // Turns the preference round: 0 is sent as 1, and 1 as 0. The clamp keeps the result to 0 or
    // 1, so a stored 5 also gives 0.
    parameters["control_option"] = 1 - std::clamp(Prefs::GetInt("LaunchType"), 0, 1);
    parameters["goldenaim_option"] = Prefs::GetInt("GoldenaimOption");
    SendMatchEvent("match_start", std::move(parameters));
}

void EventLogManager::AddUsedItemInGame(const ItemData& item) {
    if (!GameService::Session().PlayingGame) return;
    // Uses of one item are added up in a single entry: 2 of item 7 and later 1 more leave one
    // entry with 3. LogPlayGame does not empty this list; TakeUsedItems does.
    const auto used = std::ranges::find(_usedItemsInGame, item.itemId.Value(),
                                        [](const ItemData& entry) { return entry.itemId.Value(); });
    if (used == _usedItemsInGame.end()) return _usedItemsInGame.push_back(item);
    used->itemValue = used->itemValue.Value() + item.itemValue.Value();
}

void EventLogManager::LogContinuousGame(int costType, const std::optional<ItemData>& costItem) {
    Json parameters = MatchParameters();
    parameters["continue_count"] = ContinueCount();
    parameters["cost_type"] = costType;
    // Without a cost item the parameter is absent rather than 0.
    if (costItem) parameters["cost_amount"] = static_cast<int>(costItem->itemValue.Value());
    SendMatchEvent("match_continue", std::move(parameters));
}

void EventLogManager::LogEndGame(const GameResultData& result, int action) {
    // The streaks as the game ends, before its result counts; a clear below the level of win streaks leaves them so.
    const bool isWinning = GameService::UserInfo::WinStreak() > 0;
    Json parameters = MatchParameters();
    parameters["item_amount"] = AllItems();
    parameters["item_use"] = TakeUsedItems();
    parameters["result_type"] = static_cast<int>(result.gameResultType);
    parameters["continue_count"] = ContinueCount();
    // Counts the game that is ending: with no win streak and a lose streak of 2 it sends 3, while
    // with a win streak it sends 0.
    parameters["losing_streak"] = isWinning ? 0 : GameService::UserInfo::LoseStreak() + 1;
    parameters["clear_time"] = result.clearTime;
    parameters["get_star"] = result.starCount;
    parameters["after_stop_action"] = action;
    SendMatchEvent("match_end", std::move(parameters));
    // Has to come last, because MatchParameters and ContinueCount above still read the mode.
    // _lastedLogType stays as it was, and LogUserData goes on using it.
    _lastedLogPlace = NoMatch;
}

// The mode is kept, so a LogEndGame that follows still knows its match. The used items are taken
// here, though, so that later event lists just those used after the stop.
void EventLogManager::LogStopGame(int action) {
    Json parameters;
    AddStage(parameters, _lastedLogType);
    parameters["item_use"] = TakeUsedItems();
    parameters["after_stop_action"] = action;
    // Set here so that SendMatchEvent does not put the session's earlier streak in its place.
    parameters["winning_streak"] = GameService::UserInfo::WinStreak();
    SendMatchEvent("match_stop", std::move(parameters));
}

void EventLogManager::AddWinCount() {
    InAppReviewHandler::AddWinCount();
}

void EventLogManager::LogUserData() {
    Json parameters;
    AddStage(parameters, _lastedLogType);
    parameters["item_amount"] = AllItems();
    parameters["winning_bonus_level"] = std::clamp(GameService::UserInfo::WinStreak(), 0, MaxWinningBonusLevel);
    // Without a stored record the event still goes out, lacking these five parameters.
    if (const auto record = DataStorageManager::Instance().FindValue<UserEventLogData>()) {
        parameters["user_tier_bm"] = record->userTierBM.Value();
        parameters["user_tier_balance"] = record->userTierBalance.Value();
        parameters["ad_show_count"] = record->adShowCount.Value();
        parameters["reward_ad_complete_count"] = record->rewardAdCompleteCount.Value();
        parameters["ad_revenue_amount"] = ToString(static_cast<float>(record->adRevenueAmount.Value()), "F3");
    }
    Send("user_data", parameters);
}

Json EventLogManager::MatchParameters() const {
    Json parameters = Json::Object({{"game_mode", _lastedLogPlace}});
    AddEndlessStanding(parameters);
    AddStage(parameters, _lastedLogType);
    return parameters;
}

int EventLogManager::ContinueCount() const {
    // Stages count their continues in the session. Any other mode, NoMatch included, reads a
    // preference, whose key has a capital I, unlike the start counter "infinityContinueCount".
    return _lastedLogPlace == StageMode ? GameService::Session().continuousCount.Value()
                                        : Prefs::GetInt("InfinityContinueCount");
}

Json EventLogManager::TakeUsedItems() {
    Json list = Json::Array();
    // std::exchange empties the member before the loop, so no use is reported in two events. An
    // item that AddItem leaves out is gone from the list as well.
    for (const ItemData& item : std::exchange(_usedItemsInGame, {})) AddItem(list, item.itemId, item.itemValue);
    return list;
}

}  // namespace Orvane
