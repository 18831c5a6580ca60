/*
 * Checks the advertisement layer from its action queue to rewards, reloads, analytics events and
 * privacy flags. Start brings up the controller, settings and mediation, after which Watch shows a
 * rewarded video and returns whether it was earned. Tests steer the simulated network by making
 * loading or display fail, or by raising its events directly, and then read the recorded ads, log
 * lines and events. Listeners that must catch the first loads are attached before Start.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "analytics/logging/EventLoggerManager.h"
#include "analytics/logging/IEventLogger.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/MaxMediation.h"
#include "services/items/Buffs.h"
#include "support/services/PlayerTest.h"

namespace Orvane::Brel {
namespace {

using namespace Platform;
using testing::ElementsAre;

// Keeps what the event client sends, both as bare names for counting and as whole events for
// looking at parameters. Its logger option matches the one the tests pass to
// EventLoggerManager::Initialize.
struct EventNames : IEventLogger {
    LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
    void SendGameEvent(const GameEventLogData& event) override {
        names.push_back(event.EventName);
        events.push_back(event);
    }
    /// The parameter names of the last such event of that type, without the two that the client adds to every event.
    std::vector<std::string> Keys(std::string_view name, std::string_view adType) const {
        for (const GameEventLogData& event : std::views::reverse(events)) {
            // The ad type is expected as the first parameter, and the empty check must stand
            // before that access. An event that carries its type elsewhere is passed over.
            if (event.EventName != name || event.ParamList.empty() || event.ParamList[0].value.AsString() != adType)
                continue;
            std::vector<std::string> keys;
            for (const EventLogParam& param : event.ParamList)
                if (param.name != "network_status" && param.name != "event_sequence") keys.push_back(param.name);
            return keys;
        }
        // No match gives an empty list, which fails a comparison with expected names instead of
        // ending the test.
        return {};
    }

    std::vector<std::string> names;
    std::vector<GameEventLogData> events;
};

class AdvertisementsTest : public PlayerTest {
protected:
    // The second at the end lets the first loads run, so their results are there when a test
    // continues.
    static void Start() {
        AdController::InitializeOnLoad();
        AdvertisementSettings::AdvertisementSetting();
        MaxMediation::InjectDependency();
        StepSeconds(1);
    }
    static IAdNetwork& Network() { return Service<IAdNetwork>::Get(); }
    // Waits before showing, so that a video can load again after the previous showing. The result
    // is true only if the reward was earned.
    static bool Watch() {
        StepSeconds(3);
        return Await(AdController::Get()->ShowRewardVideo("placement"));
    }
};

// The broken action uses up the second frame: after two frames only 1 has run, and 2 follows in
// the third.
TEST_F(AdvertisementsTest, TheQueueRunsOneActionAFrameAndSurvivesErrors) {
    std::vector<int> ran;
    ActionManager& actions = ActionManager::Instance();
    actions.Enqueue([&] { ran.push_back(1); });
    actions.Enqueue([] { throw std::runtime_error("broken"); });
    actions.Enqueue([&] { ran.push_back(2); });
    StepFrames(2);
    EXPECT_THAT(ran, ElementsAre(1));
    EXPECT_TRUE(WasLogged("Brel [ActionManager] ActionManager.RunNext:: ActionManager throw Exception "));
    StepFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(AdvertisementsTest, BackgroundActionsWaitForTheResume) {
    ActionManager& actions = ActionManager::Instance();
    std::promise<void> ran;
    // The future is taken before the action is queued, because that action may run on another
    // thread.
    auto done = ran.get_future();
    FrameLoop::SetPaused(true);
    actions.Enqueue([&] { ran.set_value(); }, false);
    EXPECT_EQ(done.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    FrameLoop::SetPaused(false);
    // No frame is stepped after the resume, so the action must be run by something other than the
    // frame loop.
    done.wait();
}

// Goes through a full viewing, a declined one, a stray reward event and a player with ads removed.
TEST_F(AdvertisementsTest, ARewardIsEarnedOnlyByWatching) {
    Start();
    EXPECT_TRUE(Watch());
    Switches().panelAnswer = PanelAnswer::Decline;
    EXPECT_FALSE(Watch());
    Switches().panelAnswer = PanelAnswer::Accept;
    // Display and loading both fail, so no video can really be watched. The reward event raised
    // next belongs to no showing and must not be credited to the one that follows.
    Fail(Facility::AdDisplay);
    Fail(Facility::AdLoad);
    Network().Events(AdFormat::Rewarded).rewarded.Raise({});
    EXPECT_FALSE(Watch());

    const auto shown = Recorded().shownAds.size();
    BuffContainer::AddBuffRemainTime(EBuff::RemoveAds, 1);
    EXPECT_TRUE(Watch());
    // With ads removed the reward is granted although loading and display still fail, and the
    // number of shown ads does not change.
    EXPECT_EQ(Recorded().shownAds.size(), shown);
}

// The failure already ends the showing. The hidden event raised afterwards is a second ending,
// which must add neither another unlock nor another callback to the story.
TEST_F(AdvertisementsTest, ADisplayFailureEndsTheShowingOnceAndUnlocksTheView) {
    Start();
    std::string story;
    AdCallbacks::Get().SetViewLockEvents([&] { story += "lock "; }, [&] { story += "unlock "; });
    Fail(Facility::AdDisplay);
    AdManager::Instance().ShowRewardVideo({}, [&](bool earned) { story += earned ? "earned" : "lost"; });
    StepSeconds(1);
    Network().Events(AdFormat::Rewarded).hidden.Raise({});
    StepSeconds(1);
    EXPECT_EQ(story, "lock unlock lost");
}

TEST_F(AdvertisementsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    Fail(Facility::AdLoad);
    std::vector<double> failures;
    // Connected before Start, since the first failure happens while starting and is the base for
    // the first gap.
    const auto watch = Network().Events(AdFormat::Interstitial).loadFailed.Connect([&](const AdError&) {
        failures.push_back(Time::Unscaled());
    });
    Start();
    // Seven failures make six gaps, which add up to 90 seconds and so fit into the limit of 100.
    ASSERT_TRUE(StepUntil([&] { return failures.size() == 7; }, 100));
    std::vector<int> gaps;
    for (std::size_t i = 1; i < failures.size(); ++i) gaps.push_back(static_cast<int>(failures[i] - failures[i - 1]));
    // The wait doubles from 2 seconds and is capped at 30, where another doubling would give 32.
    // The cast drops the fraction that frame steps add.
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 30, 30));
    EXPECT_TRUE(WasLogged("Brel [AdManager] MaxMediation.ReloadInterstitial:: ReloadDelayMs: 4000"));
    EXPECT_TRUE(WasLogged("Brel [AdManager] MaxMediation.ReloadRewardVideo:: ReloadDelayMs: 30000"));

    Mend(Facility::AdLoad);
    // One second more than the longest wait, so a retry that is already scheduled has come round
    // by then.
    StepSeconds(31);
    EXPECT_TRUE(AdManager::Instance().CanShowInterstitial());
    EXPECT_TRUE(Network().IsReady(AdFormat::AppOpen, AdController::AppOpenUnitId()));
}

// Three showings come before a single click. If a showing left its click handler attached, that
// click would be counted more than once.
TEST_F(AdvertisementsTest, OneClickIsOneEventHoweverManyShowingsWentBefore) {
    const auto events = std::make_shared<EventNames>();
    EventLoggerManager::Initialize({events}, {Env{}, 1, "US", LoggerOptions::Console});
    Start();
    for (int i = 0; i < 3; ++i) Watch();
    Network().Events(AdFormat::Rewarded).clicked.Raise({});
    StepSeconds(1);
    EXPECT_EQ(std::ranges::count(events->names, "ad_click"), 1);
    EXPECT_EQ(std::ranges::count(events->names, "ad_show"), 3);
    EXPECT_EQ(std::ranges::count(events->names, "ad_completed"), 3);
    // Asserted because the next line reads the first element; there is one backend event for each
    // of the three showings.
    ASSERT_EQ(Recorded().backendEvents.size(), 3u);
    EXPECT_EQ(Recorded().backendEvents[0].first, "ad_impression");
}

// Parameter order is part of the check: the type comes first, then those of the showing, then what
// was learned during it, such as revenue or an error code.
TEST_F(AdvertisementsTest, EachEventCarriesTheTypeThenTheShowingsParametersAndWhatItsShowingAdded) {
    const auto events = std::make_shared<EventNames>();
    EventLoggerManager::Initialize({events}, {Env{}, 1, "US", LoggerOptions::Console});
    Start();
    ASSERT_TRUE(Watch());
    EXPECT_THAT(events->Keys("ad_show", "RewardVideo"), ElementsAre("ad_type", "placement", "tier"));
    EXPECT_THAT(events->Keys("ad_completed", "RewardVideo"),
                ElementsAre("ad_type", "placement", "tier", "adunit_id", "adunit_format", "creative_id",
                            "publisher_revenue", "network_name", "network_placement_id", "precision"));
    // A load belongs to no showing, so it has no placement or tier.
    EXPECT_THAT(events->Keys("ad_load", "Interstitial"), ElementsAre("ad_type"));

    Fail(Facility::AdLoad);
    AdManager::Instance().LoadBanner();
    StepSeconds(1);
    EXPECT_THAT(events->Keys("ad_failed", "Banner"), ElementsAre("ad_type", "error_code"));
    Mend(Facility::AdLoad);

    StepSeconds(3);
    // The ad has to be loaded before display is made to fail; otherwise the failure would not be
    // that of a showing.
    ASSERT_TRUE(AdManager::Instance().CanShowInterstitial());
    Fail(Facility::AdDisplay);
    bool closed = false;
    AdManager::Instance().ShowInterstitial({"placement", "0", Json::Object({{"stage", 3}})}, [&] { closed = true; });
    StepSeconds(1);
    EXPECT_TRUE(closed);
    // The extra value "stage" from the JSON object follows the placement and tier and comes before
    // the error code. The close callback has run although nothing was displayed.
    EXPECT_THAT(events->Keys("ad_failed", "Interstitial"),
                ElementsAre("ad_type", "placement", "tier", "stage", "error_code"));
    EXPECT_THROW(AdEventLogger::SendAdEventLog("ad_load", ""), std::invalid_argument);
}

// Korea and the lower-case "gb" set neither flag, so region codes are matched by case. In the US
// the answer is turned round: refusing collection sets do-not-sell to true.
TEST_F(AdvertisementsTest, PrivacyFollowsTheRegion) {
    Start();
    for (const char* region : {"KR", "gb"}) AdManager::Instance().SetUserPrivacyCollection(true, region);
    EXPECT_FALSE(Recorded().adConsent || Recorded().adDoNotSell);
    AdManager::Instance().SetUserPrivacyCollection(true, "GB");
    AdManager::Instance().SetUserPrivacyCollection(false, "US");
    EXPECT_EQ(Recorded().adConsent, true);
    EXPECT_EQ(Recorded().adDoNotSell, true);
}

}  // namespace
}  // namespace Orvane::Brel
