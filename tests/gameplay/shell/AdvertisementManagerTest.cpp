/*
 * Checks when the advertisement manager shows interstitials and app-open advertisements and when
 * it holds them back. The counts towards each cycle live in preferences, so the tests set them
 * directly to stand just before or at an occasion. They then ask for an advertisement, or imitate
 * a return to the game with Resume, and compare the recorded list of shown ones with the counts.
 * Readiness takes time after a showing, which is why several tests let three seconds pass first.
 */
#include "analytics/events/EventLogManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "gameplay/shell/AdvertisementManager.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/AdEventListenerView.h"
#include "monetisation/ads/MaxMediation.h"
#include "monetisation/shop/ShopController.h"
#include "platform/Preferences.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

class AdvertisementManagerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        AdController::InitializeOnLoad();
        Brel::MaxMediation::InjectDependency();
        Managers::Ad().Init();
        StepSeconds(1);
    }
    // Pauses and resumes with no frame between, then gives an advertisement that the return calls
    // for a second to appear.
    static void Resume() {
        FrameLoop::SetPaused(true);
        FrameLoop::SetPaused(false);
        StepSeconds(1);
    }
};

TEST_F(AdvertisementManagerTest, InterstitialsSpareNewPlayersAndThenComeOnceACycle) {
    const int cycle = CommonStaticValue::GetValueInterstitialCycle();
    // A whole cycle of requests is refused for the player's level. Because refusals are not
    // counted, the loop after it still needs the full cycle before one is shown; had they counted,
    // it would come earlier.
    for (int i = 0; i < cycle; ++i) EXPECT_FALSE(Await(Managers::Ad().ShowInterstitial("placement")));
    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockAdvertisement();
    for (int i = 1; i <= cycle; ++i) EXPECT_EQ(Await(Managers::Ad().ShowInterstitial("placement")), i == cycle);
    EXPECT_EQ(Recorded().shownAds.size(), 1u);
}

TEST_F(AdvertisementManagerTest, AnInterstitialWaitsForTheLevelOrTheScoreAndSparesEarlyStageGames) {
    const int level = CommonStaticValue::GetLevelUnlockAdvertisement(),
              cycle = CommonStaticValue::GetValueInterstitialCycle();
    constexpr int NoMatch = -1, StageGame = 0, EndlessGame = 1;
    struct Case {
        int stage, best, mode;
        bool shows;
    };
    const Case cases[] = {
        {level, 0, StageGame, true},     // past stage 10, a stage game may end in one
        {level - 1, 0, NoMatch, false},  // not far enough
        {1, 4 * level, NoMatch, true},   // or an endless score of four per stage
        {1, 4 * level - 1, NoMatch, false},
        {1, 4 * level, StageGame, false},  // but a stage game up to stage 10 never ends in one
        {10, 4 * level, EndlessGame, true},
        {11, 4 * level, StageGame, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.stage << " " << test.best << " " << test.mode);
        // Lets the next advertisement become ready, so that a refusal in this case comes from the
        // rules and not from an empty stock.
        StepSeconds(3);
        GameService::UserData().stageLevel = test.stage;
        Managers::Data().BestScore = test.best;
        // The mode logged last is how the manager learns which kind of game has just been played.
        EventLogManager::Instance().LogPlayGame(test.mode, -1);
        // The count is already full, so the cycle is never the reason for a refusal here. A
        // showing sets it back to 1, not 0.
        Prefs::SetInt("InterstitialCount", cycle);
        Prefs::SetInt("ShowInterstitial", 0);
        EXPECT_EQ(Await(Managers::Ad().ShowInterstitial("placement")), test.shows);
        EXPECT_EQ(Prefs::GetInt("InterstitialCount"), test.shows ? 1 : cycle) << "a refusal does not count";
        EXPECT_EQ(Prefs::GetInt("ShowInterstitial"), test.shows);
    }

    // Straight after one, none is ready yet: that does not count either.
    EXPECT_FALSE(Await(Managers::Ad().ShowInterstitial("placement")));
    EXPECT_EQ(Prefs::GetInt("InterstitialCount"), 1);
    StepSeconds(3);
    // Each request is refused but counted, from 2 up to the full cycle. The count is then full, so
    // only the buff can keep the next request from showing one.
    for (int count = 2; count <= cycle; ++count) {
        EXPECT_FALSE(Await(Managers::Ad().ShowInterstitial("placement")));
        EXPECT_EQ(Prefs::GetInt("InterstitialCount"), count);
    }

    const std::size_t shown = Recorded().shownAds.size();
    BuffContainer::AddBuffRemainTime(EBuff::RemoveAds, 1);
    Prefs::SetInt("ShowInterstitial", 0);
    // With advertisements removed the request still answers true, so the caller goes on as after a
    // showing, yet the count, the mark and the list stay as they were.
    EXPECT_TRUE(Await(Managers::Ad().ShowInterstitial("placement")));
    EXPECT_EQ(Prefs::GetInt("InterstitialCount"), cycle);
    EXPECT_EQ(Prefs::GetInt("ShowInterstitial"), 0);
    EXPECT_EQ(Recorded().shownAds.size(), shown);
}

TEST_F(AdvertisementManagerTest, AppOpenAdvertisementsComeOnceACycleOfResumesAndWheneverTheLobbyAsks) {
    const int cycle = CommonStaticValue::GetValueAppOpenCycle();
    const std::string unit = AdController::AppOpenUnitId();
    const auto shown = [&] { return std::ranges::count(Recorded().shownAds, unit); };
    Resume();
    EXPECT_EQ(shown(), 0) << "not before its stage";
    EXPECT_EQ(Prefs::GetInt("AppOpenCount", 1), 1) << "a refusal by level does not count";

    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockAdvertisementAppOpen();
    // The count starts at 1, each return adds one, and reaching the cycle shows an advertisement
    // and sets it back to 1. With a cycle of 4, the counts run 2, 3, 4 and the third return shows
    // one, so they come every cycle - 1 returns.
    for (int resume = 1; resume <= 2 * (cycle - 1); ++resume) {
        Resume();
        EXPECT_EQ(shown(), resume / (cycle - 1)) << resume;
    }
    EXPECT_EQ(Prefs::GetInt("AppOpenCount"), 1);
    Managers::Ad().ShowAppOpen(true);
    StepSeconds(1);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(Prefs::GetInt("AppOpenCount"), 2) << "the lobby's request is counted and resets nothing";

    // The return from an interstitial of its own is no occasion.
    Prefs::SetInt("AppOpenCount", cycle - 1);
    Prefs::SetInt("InterstitialCount", CommonStaticValue::GetValueInterstitialCycle());
    StepSeconds(3);
    // Holds the interstitial on display, so that the pause and return below happen while it is
    // still open.
    Stall(Platform::Facility::AdDisplay);
    auto interstitial = Managers::Ad().ShowInterstitial("placement");
    StepFrames();
    Resume();
    // The count stood one short of the cycle, so an ordinary return would have shown one. This
    // return is not even counted, which leaves the occasion for the one after the interstitial
    // ends.
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(Prefs::GetInt("AppOpenCount"), cycle - 1);
    Mend(Platform::Facility::AdDisplay);
    EXPECT_TRUE(Await(std::move(interstitial)));
    Resume();
    EXPECT_EQ(shown(), 4);
}

TEST_F(AdvertisementManagerTest, AnInterstitialThatCannotBeShownLetsTheGameGoOnAsAfterOne) {
    // The higher of the two levels unlocks both kinds, as the test goes on to check the app-open
    // one too.
    GameService::UserData().stageLevel = std::max(CommonStaticValue::GetLevelUnlockAdvertisement(),
                                                  CommonStaticValue::GetLevelUnlockAdvertisementAppOpen());
    Prefs::SetInt("InterstitialCount", CommonStaticValue::GetValueInterstitialCycle());
    Fail(Platform::Facility::AdDisplay);
    EXPECT_TRUE(Await(Managers::Ad().ShowInterstitial("placement")));
    EXPECT_TRUE(Recorded().shownAds.empty());
    EXPECT_EQ(Prefs::GetInt("InterstitialCount"), 1) << "the opportunity was used";
    EXPECT_EQ(Prefs::GetInt("ShowInterstitial"), 1);

    // Its end also ends the quiet for app-open advertisements.
    Mend(Platform::Facility::AdDisplay);
    // One short of the cycle, so the single return below is enough if nothing holds it back.
    Prefs::SetInt("AppOpenCount", CommonStaticValue::GetValueAppOpenCycle() - 1);
    StepSeconds(3);
    Resume();
    EXPECT_EQ(std::ranges::count(Recorded().shownAds, AdController::AppOpenUnitId()), 1);
}

TEST_F(AdvertisementManagerTest, PausesReachTheManagerThroughOneListenerThatOutlivesTheScenes) {
    WriteAsset("resources/Scenes/Lobby.xml", "<Node/>");
    Scenes::SetList({"", "Lobby"});
    // The fixture has already called Init once. This second call must not add another listener,
    // and the scene load after it must not take the listener away.
    Managers::Ad().Init();
    Await(Scenes::LoadAsync("Lobby"));
    Node* listener = Scenes::Find("@AdPauseEventListener");
    ASSERT_TRUE(listener);
    EXPECT_EQ(std::ranges::count_if(Scenes::Roots(),
                                    [](const auto& root) { return root->Name() == "@AdPauseEventListener"; }),
              1)
        << "made once";
    auto* view = listener->TryGet<AdEventListenerView>();
    ASSERT_TRUE(view);
    std::vector<bool> heard;
    const ScopedConnection hearing = view->onPauseEvent.Connect([&](bool isPause) { heard.push_back(isPause); });

    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockAdvertisementAppOpen();
    const auto shown = [&] { return std::ranges::count(Recorded().shownAds, AdController::AppOpenUnitId()); };
    Prefs::SetInt("AppOpenCount", CommonStaticValue::GetValueAppOpenCycle() - 1);
    Resume();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown(), 1);

    // What the listener says is what the manager acts on.
    Prefs::SetInt("AppOpenCount", CommonStaticValue::GetValueAppOpenCycle() - 1);
    StepSeconds(3);
    // Raised by hand, without pausing the game: the pause alone shows nothing, and the
    // advertisement comes with the return.
    view->onPauseEvent.Raise(true);
    EXPECT_EQ(shown(), 1);
    view->onPauseEvent.Raise(false);
    StepSeconds(1);
    EXPECT_EQ(shown(), 2);
}

TEST_F(AdvertisementManagerTest, TheReturnFromTheStoreShowsNothing) {
    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockAdvertisementAppOpen();
    // The count is already full, so only the purchasing mark can hold back the first return.
    Prefs::SetInt("AppOpenCount", CommonStaticValue::GetValueAppOpenCycle());
    Prefs::SetInt(ShopController::PurchasingKey, 1);
    Resume();
    EXPECT_TRUE(Recorded().shownAds.empty());
    // The mark served for one return. Of these two, the first shows an advertisement and starts
    // the count again, so the second adds none.
    Resume();
    Resume();
    EXPECT_EQ(Recorded().shownAds.size(), 1u);
}

}  // namespace
}  // namespace Orvane
