/*
 * Checks the analytics events by reading back what the simulated desktop platform has stored. A
 * test starts logging, sets up the session, the records or the preferences, sends an event and
 * compares its parameters. Events are stored with a delay, so time is stepped before they are
 * read. The tests cover parameter names and order, pauses, item traces, match statistics, values
 * at the edge of their range and milestones that outlive a run.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "analytics/events/EventLogManager.h"
#include "analytics/logging/EventLoggerManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Strings.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/records/PlayerRecords.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

using namespace testing;

class EventLogManagerTest : public PlayerTest {
protected:
    static EventLogManager& Events() { return EventLogManager::Instance(); }

    // Has to be called again after each Restart. The settings are initialised before the manager
    // is first reached, and the second that follows lets the start-up events be stored, so they
    // are not taken for those of the test.
    void StartLogging() {
        EventLogManager::InitializeSetting();
        Events();
        StepSeconds(1);
    }

    /// The parameters of the latest event, which must bear that name.
    Json Latest(std::string_view name) {
        // Lets the event just sent reach the store. That second also counts as time played, which
        // the pause test relies on.
        StepSeconds(1);
        const Json event = Desktop().StoredEvents().at(Desktop().StoredEvents().size() - 1);
        EXPECT_EQ(event.At("event_name").AsString(), name);
        // Turns the list of name and value pairs into one object, so tests can look a parameter up
        // by its name. The order is lost here, so the test of the order reads the list itself.
        Json parameters;
        for (const Json& entry : event.At("params").Elements())
            parameters[entry.At("name").AsString()] = entry.At("value");
        return parameters;
    }
};

// Sends each kind of event once and compares the complete list of names. An added, missing or
// moved parameter fails, while the values are left to the other tests.
TEST_F(EventLogManagerTest, EachEventCarriesItsParametersUnderTheirNamesAndInTheirOrder) {
    StartLogging();
    GameService::Session().PlayingGame = true;
    ShopProductListData row;
    row.BuyType = BuyType::Cash;
    row.Dollar = "4.99";
    using Names = std::vector<std::string>;
    const auto join = [](std::initializer_list<Names> parts) {
        Names names;
        for (const Names& part : parts) names.insert(names.end(), part.begin(), part.end());
        return names;
    };
    // These two close every event in the table, and the streak and difficulty stand right before
    // them in the match events.
    const Names stamp = {"network_status", "event_sequence"};
    const Names common = join({{"winning_streak", "stage_difficulty"}, stamp});
    // The start of a match cannot use this group, because its start counts stand between the best
    // record and the stage number.
    const Names match = {"game_mode", "infinity_number", "infinity_best_record", "stage_number", "stage_play_type"};
    const Names counts = {"stage_start_count", "infinity_first_start_count", "infinity_continue_start_count"};
    struct Case {
        std::string_view event;
        std::function<void()> send;
        Names names;
    };
    const Case cases[] = {
        {"shop_enter", [] { Events().LogShopEnter(1); }, join({{"shop_type"}, stamp})},
        {"shop_exit", [] { Events().LogShopExit(1); }, join({{"shop_type", "shop_visit_time"}, stamp})},
        {"shop_buysuccess", [&] { Events().LogShopBuySuccess(row, "GPA.1"); },
         join({{"is_test", "cost_type", "price", "product_id", "product_name", "order_id", "shop_type"},
               counts,
               {"stage_number", "infinity_number", "infinity_best_record"},
               stamp})},
        {"shop_buyfail", [&] { Events().LogShopBuyFail(row); },
         join({{"is_test", "cost_type", "price", "product_id", "product_name"}, stamp})},
        {"match_start", [] { Events().LogPlayGame(0, 0); },
         join({{"game_mode", "infinity_number", "infinity_best_record"},
               counts,
               {"stage_number", "stage_play_type", "item_use", "item_amount", "control_option", "goldenaim_option"},
               common})},
        {"match_continue", [] { Events().LogContinuousGame(1, ItemData(EItem::Coin_Free, 300)); },
         join({match, {"continue_count", "cost_type", "cost_amount"}, common})},
        {"match_end", [] { Events().LogEndGame({.gameResultType = GameResultType::Fail}, GameEndAction::Retry); },
         join({match,
               {"item_amount", "item_use", "result_type", "continue_count", "losing_streak", "clear_time", "get_star",
                "after_stop_action"},
               common})},
        {"match_stop", [] { Events().LogStopGame(GameEndAction::Lobby); },
         join({{"stage_number", "stage_play_type", "item_use", "after_stop_action", "winning_streak",
                "stage_difficulty"},
               stamp})},
        {"user_data", [] { Events().LogUserData(); },
         join({{"stage_number", "stage_play_type", "item_amount", "winning_bonus_level", "user_tier_bm",
                "user_tier_balance", "ad_show_count", "reward_ad_complete_count", "ad_revenue_amount"},
               stamp})},
    };
    for (const Case& test : cases) {
        test.send();
        StepSeconds(1);
        const Json event = Desktop().StoredEvents().back();
        // Stops the test at a wrong event. If nothing had been sent, the last stored event would
        // be that of the case before, and comparing its names would mislead.
        ASSERT_EQ(event.At("event_name").AsString(), test.event);
        Names names;
        for (const Json& entry : event.At("params").Elements()) names.push_back(entry.At("name").AsString());
        EXPECT_EQ(names, test.names) << test.event;
    }
    // The revenue is narrowed to single precision before it is rounded, which makes 0.12349999999 the float 0.1235.
    PlayerRecord<UserEventLogData>().adRevenueAmount = 0.12349999999;
    Events().LogUserData();
    // Rounding the double itself to three decimals would give 0.123.
    EXPECT_EQ(Latest("user_data").At("ad_revenue_amount"), "0.124");
    // The purchase's test flag is a truth value, the failure's a number.
    Events().LogShopBuySuccess(row);
    EXPECT_TRUE(Latest("shop_buysuccess").At("is_test").IsBool());
    Events().LogShopBuyFail(row);
    EXPECT_TRUE(Latest("shop_buyfail").At("is_test").IsNumber());
}

TEST_F(EventLogManagerTest, WithoutAGameIdTheCatalogueIsSilentAndTheClientRefuses) {
    // Written before logging starts, since the settings are read at the start.
    WriteAsset("settings/Orvane/GameConfig.json", R"({"gameId": 0})");
    StartLogging();
    Events().SetUserId("ann");
    Events().LogSessionStart();
    Events().AddItemTraceCacheItem(EItem::Heart);
    Events().LogItemTrace("item_charge");
    StepSeconds(1);
    EXPECT_THAT(Desktop().StoredEvents(), IsEmpty());
    // The layer below does not share this silence: sending through it directly without a game id
    // throws.
    EXPECT_THROW(Brel::EventLoggerManager::SendGameEvent("event"), std::logic_error);
}

TEST_F(EventLogManagerTest, PausesAreMeasuredAndLeftOutOfThePlayTime) {
    StartLogging();
    // A resume that no pause came before must report 0 for both lengths, not the time since some
    // unset moment.
    FrameLoop::OnPause().Raise(false);
    const Json unpaused = Latest("session_resume");
    EXPECT_EQ(unpaused.At("pause_unitytime"), 0);
    EXPECT_EQ(unpaused.At("pause_datatime"), 0);

    FrameLoop::SetPaused(true);
    StepSeconds(20.5f);
    // The clock jumps by 36500 days, or 3153600000 seconds, which is more than an int holds. The
    // length by the clock is therefore capped at 2147483647, while the length by game time stays
    // at the 20 whole seconds of the 20.5 stepped.
    TestClock().Advance(TimeSpan::FromDays(100 * 365));
    FrameLoop::SetPaused(false);
    const Json paused = Latest("session_resume");
    EXPECT_EQ(paused.At("pause_unitytime"), 20);
    EXPECT_EQ(paused.At("pause_datatime"), std::numeric_limits<int>::max());

    // The run ends while paused, so its play time must survive without a resume.
    FrameLoop::SetPaused(true);
    Restart();
    StartLogging();
    Events().LogSessionStart();
    StepSeconds(1);
    const auto events = Desktop().StoredEvents();
    // Searched by name, because the event need not be the last one stored.
    const auto start =
        std::ranges::find_if(events, [](const Json& event) { return event["event_name"] == "session_start"; });
    ASSERT_NE(start, events.end());
    // Three seconds were played in the first run: one in StartLogging and one in each of the two
    // calls of Latest. The 20.5 seconds of the pause are not among them.
    EXPECT_EQ(start->At("params").At(0).At("value"), 3);
}

TEST_F(EventLogManagerTest, ATraceSpansFromTheFirstNoteAndSkipsWhatDidNotChange) {
    StartLogging();
    const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
    // Coins are noted twice, with 10 added after each note. The second note must not move the
    // starting amount, so the trace runs from before to before + 20. The hearts do not change, and
    // they and the id -5 are left out.
    for (int grant = 0; grant < 2; ++grant) {
        Events().AddItemTraceCacheItem(std::vector{EItem::Coin_Free, EItem::Heart, -5});
        ItemModelFactory::CreateOrGet(EItem::Coin_Free)->Add(10);
    }
    Events().LogItemTrace("buy_iap");
    // The trace before it used up the notes, so this one sends nothing and "buy_iap" stays the
    // latest event.
    Events().LogItemTrace("nothing_noted");
    EXPECT_EQ(Latest("item_trace").At("source"), "buy_iap");
    const Json coins = Json::Object(
        {{"label", "trace"}, {"id", EItem::Coin_Free}, {"type", 2}, {"before", before}, {"after", before + 20}});
    EXPECT_EQ(Desktop().StoredEvents().back().At("values"), Json::Array({coins}));
}

TEST_F(EventLogManagerTest, AMatchReportsTheItemsUsedInIt) {
    StartLogging();
    // Used before the match begins, so it must be missing from the list at the match's end.
    Events().AddUsedItemInGame({EItem::Heart, 1});
    GameService::Session().PlayingGame = true;
    Events().LogPlayGame(0, 1);
    EXPECT_EQ(Latest("match_start").At("stage_start_count"), 1);
    EXPECT_TRUE(Latest("match_start").At("item_use").IsNull()) << "no boost was chosen";
    GameService::Session().ActiveBoostItemList = {{1002, 1}};
    Events().LogPlayGame(0, 1);
    EXPECT_EQ(Latest("match_start").At("item_use").Dump(), R"([{"item_type":3,"item_id":1002,"item_count":1}])");
    GameService::Session().ActiveBoostItemList.clear();
    // Two uses of one item are added up: 3 and 4 are reported as a single entry of 7.
    Events().AddUsedItemInGame({EItem::Coin_Free, 3});
    Events().AddUsedItemInGame({EItem::Coin_Free, 4});

    Events().LogEndGame({.gameResultType = GameResultType::Fail}, GameEndAction::Retry);
    EXPECT_EQ(Latest("match_end").At("item_use").Dump(), R"([{"item_type":2,"item_id":500,"item_count":7}])");
    // The list was emptied by the end before it, so a second end has no items to report.
    Events().LogEndGame({.gameResultType = GameResultType::Clear}, GameEndAction::Finished);
    EXPECT_EQ(Latest("match_end").At("item_use").Size(), 0u);
}

// The streaks are read as the game ends, before its result counts; the result itself plays no part. Below the level
// where win streaks count, a clear leaves the win streak at 0.
TEST_F(EventLogManagerTest, TheLosingStreakOfAMatchFollowsTheStreaksAloneWhateverItsResult) {
    StartLogging();
    struct Case {
        int wins, losses;
        GameResultType result;
        int losingStreak;
    };
    // With no win streak, the losing streak is the losses so far plus one: 2 gives 3 and 0 gives
    // 1, even when the match is cleared. Any win streak makes it 0. A win count of -1 is treated
    // like no streak, so 5 losses give 6.
    for (const auto [wins, losses, result, losingStreak] : {
             Case{0, 2, GameResultType::Fail, 3},
             Case{0, 0, GameResultType::Fail, 1},
             Case{4, 0, GameResultType::Fail, 0},
             Case{0, 2, GameResultType::Clear, 3},
             Case{0, 0, GameResultType::Clear, 1},
             Case{1, 0, GameResultType::Clear, 0},
             Case{-1, 5, GameResultType::GiveUp, 6},
         }) {
        SCOPED_TRACE(Format("wins {0}, losses {1}, result {2}", wins, losses, static_cast<int>(result)));
        // Both counts are set anew for each case, so nothing an earlier end of a game did to them
        // carries over.
        GameService::UserData().serialWinCount = wins;
        GameService::UserData().serialLoseCount = losses;
        Events().LogEndGame({.gameResultType = result}, GameEndAction::Finished);
        EXPECT_EQ(Latest("match_end").At("losing_streak"), losingStreak);
    }
}

TEST_F(EventLogManagerTest, StoredValuesAtTheEndsOfTheirRangeAreReportedWithinIt) {
    StartLogging();
    constexpr int Most = std::numeric_limits<int>::max();
    // The count is already at its limit when a match starts. One more would overflow, so it must
    // stay there, both in the preferences and in the event.
    Prefs::SetInt("stageCount", Most);
    // The stored launch type is far outside the reported range at either end. The lowest int is
    // reported as 1 and the highest as 0.
    for (const auto& [launchType, option] : {std::pair{std::numeric_limits<int>::min(), 1}, {Most, 0}}) {
        Prefs::SetInt("LaunchType", launchType);
        Events().LogPlayGame(0, 1);
        EXPECT_EQ(Prefs::GetInt("stageCount"), Most);
        EXPECT_EQ(Latest("match_start").At("stage_start_count"), Most);
        EXPECT_EQ(Latest("match_start").At("control_option"), option);
    }
}

TEST_F(EventLogManagerTest, APurchasesPriceFollowsItsBuyType) {
    StartLogging();
    ShopProductListData row;
    row.BuyPrice = 300;
    row.Dollar = "4.99";
    // The row holds both prices throughout, so the buy type alone decides: coins give the number
    // 300, cash the text "4.99", and the ad-free type 0 in spite of both.
    for (const auto& [type, price] :
         {std::pair<BuyType, Json>{BuyType::Coin, 300}, {BuyType::Cash, "4.99"}, {BuyType::AdFree, 0}}) {
        row.BuyType = type;
        Events().LogShopBuySuccess(row);
        EXPECT_EQ(Latest("shop_buysuccess").At("price"), price);
    }
}

TEST_F(EventLogManagerTest, MilestonesAreSentOnceForAnInstallation) {
    // Both runs ask for the same milestones, with a restart between them, so a memory that lasted
    // for one run only would send the unlock twice.
    for (int run = 0; run < 2; ++run) {
        StartLogging();
        Events().AFEventUnlockItem(2002);
        Events().AFEventClearStage(4);
        Restart();
    }
    using Event = Platform::Records::AttributionEvent;
    // The unlock stands once, at the head of the list, although it was asked for in each run. Its
    // pattern accepts either the item or the booster wording.
    EXPECT_THAT(Recorded().attributionEvents,
                ElementsAre(Field(&Event::name, MatchesRegex("af_level_unlock_(item|booster)_b")),
                            Field(&Event::name, "af_level_achieved"), Field(&Event::name, "af_level_achieved")));
}

}  // namespace
}  // namespace Orvane
