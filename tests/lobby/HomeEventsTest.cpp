/*
 * These tests load the lobby scene with a prepared player and check what its home page pays, shows
 * and saves. A test first writes records, session data or preferences, then enters the lobby, lets
 * frames or seconds pass, and reads the visible nodes and item amounts. The order matters, because
 * the entry sequence acts on what it finds at load. Where saving is at stake, the test cuts the
 * power and reads the records again, so that a result held in memory alone does not pass. The
 * fixtures build on one another, from entering and tapping, through a running weekly challenge, to
 * a player who has seen the guides.
 */
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "lobby/events/AttendancePopup.h"
#include "lobby/events/EventIconController.h"
#include "lobby/events/WeeklyChallenge.h"
#include "lobby/events/WeeklyChallengePopup.h"
#include "lobby/home/UIHomeView.h"
#include "lobby/pager/MenuIndicator.h"
#include "lobby/pager/UIScreenView.h"
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"
#include "platform/Preferences.h"
#include "popups/rewards/RewardViews.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/records/PlayerRecords.h"
#include "services/rules/DailyRules.h"
#include "services/rules/TutorialUtils.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/screens/PopupController.h"
#include "services/screens/TouchBlock.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"
#include "widgets/trail/TrailIconEmitter.h"

namespace Orvane::UI {
namespace {

// With 7 days claimed, the finished week stays up (days 1 to 7) while nothing is due, and gives
// way to day 8 once the next reward is. The table id of the first slot equals the days before it,
// as in 21 for day 22, until 28 days are claimed: day 29 then starts from table id 0 again,
// although the day number goes on counting.
TEST(AttendanceWeekTest, KeepsACompletedWeekUntilTheNextRewardIsDue) {
    const struct {
        int count;
        bool due;
        int firstDay, firstTableId;
    } cases[] = {{0, true, 1, 0}, {0, false, 1, 0},    {3, true, 1, 0},  {7, false, 1, 0},
                 {7, true, 8, 7}, {28, false, 22, 21}, {28, true, 29, 0}};
    for (const auto& c : cases) {
        const AttendanceWeek week = AttendanceWeek::For(c.count, c.due);
        EXPECT_EQ(week.daysBefore + 1, c.firstDay) << c.count << ' ' << c.due;
        EXPECT_EQ(week.TableId(0), c.firstTableId) << c.count << ' ' << c.due;
    }
}

// The scene is loaded anew on each entry, so references into the previous lobby must not be used
// after another call of Enter.
class HomeEventsTest : public PlayerTest {
protected:
    static void Enter() {
        Scenes::Load("LobbyScene");
        StepFrames(3);
    }
    static UIHomeView& Home() { return *Scenes::FindComponent<UIHomeView>(); }

    /// Taps through every reveal of the next while, and counts them.
    static int TapThroughReveals() {
        int count = 0;
        // The wait for the next reveal ends the count: when none appears in time, the loop is
        // over. A result of 0 therefore also proves that nothing turned up during that wait.
        while (StepUntil([] { return Scenes::FindComponent<RewardRevealView>() != nullptr; }, 4)) {
            ++count;
            EXPECT_FALSE(TouchBlock::IsBlocked());
            // The handle turns false once the view is destroyed, which is how the loop below
            // learns that the reveal has closed.
            const Handle<RewardRevealView> reveal = Scenes::FindComponent<RewardRevealView>();
            // The tap is repeated until the view goes, as a single one might come while the reveal
            // does not yet take it.
            const bool closed = StepUntil([&] {
                if (reveal) reveal->btnTouchTap->onClick.Raise();
                return !reveal;
            });
            // A reveal that will not close gives -1, which matches no expected count and also
            // keeps the outer loop from finding the same view for ever.
            if (!closed) return -1;
        }
        return count;
    }
};

// Of the 45 points owned, 40 came from the last game, so the gauge first shows 45 - 40 = 5. Once
// they are counted in, two boxes of 18 are due, and 45 - 36 = 9 points remain.
TEST_F(HomeEventsTest, HoldsBackTheLastGamesPointsThenPaysEveryBoxThatIsDue) {
    RewardHelper::GetReward(ItemData(EItem::StarPoint, 45));
    GameService::Session().GetEventItemList = {ItemData(EItem::StarPoint, 40)};
    Enter();
    EXPECT_EQ(Home().starEventIconView->textGaugeIndicator->GetText(), "5/18");
    EXPECT_TRUE(TouchBlock::IsBlocked());

    EXPECT_EQ(TapThroughReveals(), 2);
    EXPECT_EQ(Home().starEventIconView->textGaugeIndicator->GetText(), "9/18");
    EXPECT_FALSE(TouchBlock::IsBlocked());
    // The coins are read after both boxes are paid, so the comparison after the restart shows that
    // the save holds the payout along with the spent points.
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    RestartAfterPowerCut();
    EXPECT_EQ(ItemController::Amount(EItem::StarPoint), 9);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins);
}

TEST_F(HomeEventsTest, EveryThirdWinOpensItsBoxOnce) {
    // The coins are the least that the box must add, hence the EXPECT_GE below. They run 40, 60,
    // 100 for streaks of 3, 6 and 9, and 12 is back at 40.
    const struct {
        int streak, boxes, coins;
    } cases[] = {{2, 0, 0}, {3, 1, 40}, {6, 1, 60}, {9, 1, 100}, {12, 1, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        GameService::UserData().serialWinCount = c.streak;
        // Clearing the flag makes the box of this streak payable again, since the cases share one
        // player.
        GameService::UserData().serialWinRewarded = false;
        const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
        Enter();
        EXPECT_EQ(TapThroughReveals(), c.boxes);
        // The second entry leaves the flag as the first one set it, so the same streak must open
        // nothing more.
        Enter();
        EXPECT_EQ(TapThroughReveals(), 0);
        EXPECT_GE(ItemController::Amount(EItem::Coin_Free) - before, c.coins);
    }
}

TEST_F(HomeEventsTest, APowerCutAfterTheCrownBoxNeverPaysItAgain) {
    // The power goes at each of the first frames after the box has been paid: what starts again either has the box and
    // knows that it was paid, or has neither.
    for (int cutAfter = 0; cutAfter < 4; ++cutAfter) {
        SCOPED_TRACE(cutAfter);
        GameService::UserData().serialWinCount = 3;
        GameService::UserData().serialWinRewarded = false;
        // The unpaid state has to be on disk first. Otherwise a restart could bring back the
        // record of the previous round, whose flag may already be set.
        ASSERT_TRUE(Await(GameService::SaveAllData()));
        const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
        Enter();
        // The rise in coins marks the moment of payment, and the frames until the cut are counted
        // from there.
        ASSERT_TRUE(StepUntil([&] { return ItemController::Amount(EItem::Coin_Free) > before; }));
        StepFrames(cutAfter);
        RestartAfterPowerCut();

        // The record is fetched again because the restart has replaced what was in memory with
        // what was saved.
        const bool paid = PlayerRecord<UserData>().serialWinRewarded;
        const std::int64_t kept = ItemController::Amount(EItem::Coin_Free);
        // Flag and coins must agree: a set flag needs more coins than before, a clear one exactly
        // as many. Either half saved alone would lose the box or pay it twice.
        EXPECT_TRUE(paid ? kept > before : kept == before) << kept << " coins, " << before << " before";
        Enter();
        // An unpaid box must still open on the next entry, so a cut may delay the reward but not
        // swallow it.
        EXPECT_EQ(TapThroughReveals(), paid ? 0 : 1);
    }
}

TEST_F(HomeEventsTest, WaitsForTheTitleToGoBeforeTheCrownsBox) {
    GameService::UserData().serialWinCount = 3;
    GameService::UserData().serialWinRewarded = false;
    Node& title = Node::Create("Title");
    // Entering loads another scene, which would otherwise take the title with it and end the wait
    // at once.
    title.KeepAcrossScenes();
    PopupController::OpenAbove(title.Add<Canvas>());
    Enter();
    // Three seconds leave the sequence ample time to open the box if it did not wait. The flag is
    // checked too, as the box could be paid without being shown.
    StepSeconds(3);
    EXPECT_EQ(Scenes::FindComponent<RewardRevealView>(), nullptr);
    EXPECT_FALSE(GameService::UserData().serialWinRewarded);

    title.Destroy();
    EXPECT_EQ(TapThroughReveals(), 1);
    EXPECT_TRUE(GameService::UserData().serialWinRewarded);
}

// Adds a running weekly challenge under the test's control. BeginWeek has to come before Enter
// wherever the bar is expected to show the week.
class WeeklyBarTest : public HomeEventsTest {
protected:
    // A backend that answers at once with a period ending three days ahead. A test moves on to
    // another week by raising the number.
    struct Calendar : IGameBackend {
        int week = 1;
        Task<> RecordLeaderboard() override { co_return; }
        Task<> RecordDailyChallengeLeaderboard(int, float) override { co_return; }
        Task<> RecordEndlessLeaderboard(int) override { co_return; }
        Task<std::string> RequiredVersion() override { co_return ""; }
        Task<std::optional<WeeklyPeriod>> GetWeeklyIndexData() override {
            co_return WeeklyPeriod{Clock::UtcNow(), week, Clock::UtcNow().AddDays(3)};
        }
    };

    static Calendar& BeginWeek() {
        // The service registry owns the calendar, and the returned reference lets a test change
        // the week while the lobby is using it.
        auto& calendar = Service<IGameBackend>::Emplace<Calendar>();
        GameService::UserData().stageLevel = 25;
        for (const auto guide : {TutorialUtils::Contents::Buddy, TutorialUtils::Contents::DailyRewardPopup})
            TutorialUtils::WatchTutorialContents(guide);
        // The week is fetched last, after the level and the guides are in place, and awaited so
        // that the caller starts with the week known.
        Await(WeeklyChallengeManager::Instance().CheckWeeklyChallenge());
        return calendar;
    }
};

// The first step takes 10 of the 12 points, pays 50 coins and moves the reward id on to 2. The
// three are compared after a power cut because a save with just some of them would repeat the step
// or lose it.
TEST_F(WeeklyBarTest, TheSaveHoldsTheWholeReward) {
    BeginWeek();
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    RewardHelper::GetReward(ItemData(EItem::WeeklyChallengePoint, 12));
    Enter();
    EXPECT_EQ(TapThroughReveals(), 1);

    RestartAfterPowerCut();
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins + 50);
    EXPECT_EQ(ItemController::Amount(EItem::WeeklyChallengePoint), 2);
    EXPECT_EQ(PlayerRecord<UserWeeklyChallengeData>().RewardId.Value(), 2);
}

TEST_F(WeeklyBarTest, TheFlyingPointGoesIntoTheGaugeAndItsGlowLingersASecond) {
    BeginWeek();
    RewardHelper::GetReward(ItemData(EItem::WeeklyChallengePoint, 3));
    // Naming the points as the last game's gain is what makes them fly on entry; owning them is
    // not enough.
    GameService::Session().GetEventItemList = {ItemData(EItem::WeeklyChallengePoint, 3)};
    Enter();
    ASSERT_TRUE(StepUntil([] { return Scenes::FindComponent<TrailIcon>() != nullptr; }, 5));
    // The handle can still be asked after the node has been destroyed. The plain reference to the
    // point below cannot, so it is last read before the trail goes.
    const Handle<Node> trail = Scenes::FindComponent<TrailIcon>()->GetNode();
    const Node& point = *trail->Find("WeeklyChallengeIcon");
    EXPECT_TRUE(point.IsActive());
    // By now the point has arrived and is hidden, while its parent must live on for the glow.
    StepSeconds(0.65f);
    ASSERT_TRUE(trail);
    EXPECT_FALSE(point.IsActive()) << "arrived";
    StepSeconds(1);
    EXPECT_FALSE(trail) << "gone a second after its arrival";
}

TEST_F(WeeklyBarTest, ANewWeekRedrawsAFullGauge) {
    Calendar& calendar = BeginWeek();
    // An id beyond the last step means that every step is paid, which the bar shows as full
    // instead of as a fraction.
    PlayerRecord<UserWeeklyChallengeData>().RewardId = 1000;
    Enter();
    StepSeconds(2);
    UIWeeklyChallengeView& bar = *Home().weeklyChallengeView;
    EXPECT_EQ(bar.textGaugeIndicator->GetText(), "Full");

    // The week changes while the lobby stays open, and raising CheckConnect makes the bar ask for
    // it. The new week starts from the first step, with 0 of 10 points.
    ++calendar.week;
    bar.CheckConnect.Raise();
    StepSeconds(2);
    EXPECT_EQ(bar.textGaugeIndicator->GetText(), "0/10");
}

// With no rows there is no step to take a goal from, so the popup must open without looking one
// up, and it shows its gauge as full.
TEST_F(WeeklyBarTest, AnEmptyLadderOpensWithTheGaugeFull) {
    BeginWeek();
    TablesTest::EditRows(&GameDataCenter::WeeklyChallengeReward, [](auto& rows) { rows.clear(); });
    const auto info = PopupController::CreatePopup<UIWeeklyChallengeInfoPopupController>();
    StepFrames(2);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_EQ(Scenes::Find("textProgress")->Get<Text>().GetText(), "FULL");
}

TEST_F(WeeklyBarTest, ARiseShowsTheGainThatAGameChose) {
    BeginWeek();
    Enter();
    StepSeconds(2);
    UIWeeklyChallengeView& bar = *Home().weeklyChallengeView;
    const Animator& gauge = bar.GetNode().Get<Animator>();
    // Adds points to the open lobby and reads the animator two frames later, which is soon enough
    // to catch the state that the rise has started.
    const auto riseShows = [&](int points) {
        RewardHelper::GetReward(ItemData(EItem::WeeklyChallengePoint, points));
        StepFrames(2);
        return std::string(gauge.CurrentState());
    };
    EXPECT_FALSE(riseShows(1).starts_with("Gain_")) << "no game has chosen a gain yet";
    bar.PlayAnimGain(2);
    EXPECT_EQ(riseShows(1), "Gain_2");
    // A later choice replaces the earlier one, so the gain shown is the latest chosen and not the
    // first.
    bar.PlayAnimGain(1);
    EXPECT_EQ(riseShows(1), "Gain_1");
}

TEST_F(WeeklyBarTest, TheLadderOpensAtItsStepOrElseAtItsLast) {
    BeginWeek();
    // The scroll position is read before the popup closes, and the second after it lets the popup
    // leave the scene, so the next call finds its own view and not the old one.
    const auto openedAt = [](int rewardId) {
        PlayerRecord<UserWeeklyChallengeData>().RewardId = rewardId;
        const auto info = PopupController::CreatePopup<UIWeeklyChallengeInfoPopupController>();
        StepSeconds(1);
        const float y = Scenes::FindComponent<UIWeeklyChallengeInfoPopupView>()->list->NormalizedPosition().y;
        info->OnClickCancel();
        StepSeconds(1);
        return y;
    };
    const float last = openedAt(1000);  // every step paid
    // Without this check the next one would prove little, since a list that never scrolled would
    // give the same position for every id.
    EXPECT_NE(openedAt(1), last);
    EXPECT_FLOAT_EQ(openedAt(0), last) << "a step that is no step opens at the last";
}

TEST_F(WeeklyBarTest, ThePopupTellsTheTimeLeftOnlyOfAWeekThatItShows) {
    const auto timeShown = [] {
        const auto info = PopupController::CreatePopup<UIWeeklyChallengeInfoPopupController>();
        StepFrames(2);
        // The text is copied into a string because the node it comes from goes away with the
        // popup.
        std::string shown(Scenes::Find("textRemainTime")->Get<Text>().GetText());
        info->OnClickCancel();
        StepSeconds(1);
        return shown;
    };
    EXPECT_EQ(timeShown(), "") << "no week yet: the template's text";
    BeginWeek();
    EXPECT_EQ(timeShown(), WeeklyTimeLeft());
    // Guards the line above, which two empty strings would satisfy as well.
    EXPECT_NE(WeeklyTimeLeft(), "");
}

TEST_F(HomeEventsTest, AFailedPayoutLeavesInputFree) {
    // A gauge that needs a single point, so the one BuddyPoint given below makes a reward due, and
    // the payout then fails while it holds a block on input.
    struct BrokenGauge : EventIconController {
        int PointItemId() const override { return EItem::BuddyPoint; }
        int GetPointMax() const override { return 1; }
        void OnClickEvent() override {}
        Task<> PayReward(int) override {
            const TouchBlock block;
            throw std::runtime_error("no such box");
            // This line is not reached, but it makes the function a coroutine. The exception is
            // thus kept in the task and comes out where the task is awaited, after the block has
            // been released by unwinding.
            co_return;
        }
    };
    Enter();
    // The lobby's own entry sequence gets a second to run first, so that a block found at the end
    // can come only from the broken payout.
    StepSeconds(1);
    RewardHelper::GetReward(ItemData(EItem::BuddyPoint, 1));
    const auto gauge = ControllerFactory::Create<BrokenGauge>();
    gauge->Initialize(*Home().starEventIconView);

    EXPECT_THROW(Await(gauge->RewardTask()), std::runtime_error);
    EXPECT_FALSE(TouchBlock::IsBlocked());
}

TEST_F(HomeEventsTest, AnAttendanceClaimDatedBeyondAnyHonestClockStartsTheWeekAgain) {
    auto& record = PlayerRecord<UserDailyRewardData>();
    record.dailyCount = 3;
    record.lastRewardedDateTime = DateTime(9999, 12, 30);
    // The popup judges the claim by the server's time, so that time is requested first and given a
    // second to arrive.
    DailyRewardUtils::TryGetServerTime();
    StepSeconds(1);
    PopupController::CreatePopup<UIDailyRewardPopupController>();
    StepSeconds(1);
    Scenes::FindComponent<UIDailyRewardPopupView>()->listDailyRewardSlot.at(0)->btnReward->onClick.Raise();
    StepSeconds(1);
    // The three earlier claims are dropped and today's is the first of a new week, hence 1 and not
    // 4. The claim date also returns to today, which keeps the far date from blocking later
    // claims.
    EXPECT_EQ(record.dailyCount, 1);
    EXPECT_EQ(record.lastRewardedDateTime.DateTime().Date(), DailyRewardUtils::GetUserLocalTime().Date());
    EXPECT_FALSE(DailyRewardUtils::IsCanDailyReward());
}

TEST_F(HomeEventsTest, AMissedDayStartsTheStreakAnewAndThatIsSavedEvenIfThePopupClosesAtOnce) {
    DailyRewardUtils::TryGetServerTime();
    StepSeconds(1);
    auto& record = PlayerRecord<UserDailyRewardData>();
    record.dailyCount = 3;
    // A claim two days ago leaves yesterday unclaimed, which is the smallest gap that breaks the
    // streak.
    record.lastRewardedDateTime = DailyRewardUtils::GetUserLocalTime().AddDays(-2);
    // The old streak of 3 is saved on purpose: if the reset stayed in memory, the restart below
    // would bring the 3 back.
    ASSERT_TRUE(Await(GameService::SaveAllData()));
    PopupController::CreatePopup<UIDailyRewardPopupController>()->CallBackButton();
    EXPECT_EQ(record.dailyCount, 0);
    StepFrames(3);
    RestartAfterPowerCut();
    // Fetched anew, because the reference above belongs to the time before the restart.
    EXPECT_EQ(PlayerRecord<UserDailyRewardData>().dailyCount, 0);
}

class HomePageTest : public HomeEventsTest {
protected:
    /// A player at `level` who has seen every guide, so that the entry sequence only pays out.
    static void AtLevel(int level) {
        GameService::UserData().stageLevel = level;
        for (const auto guide : {TutorialUtils::Contents::Buddy, TutorialUtils::Contents::DailyChallenge,
                                 TutorialUtils::Contents::SerialWinBonus, TutorialUtils::Contents::WeeklyChallenge,
                                 TutorialUtils::Contents::LevelEndless, TutorialUtils::Contents::DailyRewardPopup})
            TutorialUtils::WatchTutorialContents(guide);
    }
    // A node that is missing and one hidden by itself or by a parent both count as not shown.
    static bool Shows(std::string_view path) {
        const Node* node = Scenes::Find(path);
        return node && node->IsActiveInHierarchy();
    }
    /// The crowns shown, and which of them (from 1) is being presented; none when the panel is hidden.
    static std::optional<std::pair<int, int>> Crowns() {
        if (!Shows("objPanelCrown")) return std::nullopt;
        int shown = 0, presented = 0;
        for (const Node* crown : Scenes::Find("objPanelCrown")->Children()) {
            // Hidden crowns are skipped before counting, so the number of the presented one is its
            // place among those shown.
            if (crown->Name() != "arrCrownObject" || !crown->IsActive()) continue;
            ++shown;
            if (crown->Get<Animator>().CurrentState() == "Get") presented = shown;
        }
        return std::pair(shown, presented);
    }
};

TEST_F(HomePageTest, OnlyTheNewestCrownOfAStreakIsPresented) {
    using Shown = std::optional<std::pair<int, int>>;
    // At level 11 the panel stays hidden. At 12, a streak of 2 with 1 presented before shows two
    // crowns and presents the second; with 2 presented before, both are shown and none is
    // presented, which reads as 0.
    const struct {
        int level, streak, presentedBefore;
        Shown crowns;
        int shownFirst;
    } cases[] = {{11, 2, 1, std::nullopt, 0},
                 {12, 2, 1, std::pair(2, 2), 1},
                 {12, 2, 2, std::pair(2, 0), 2},
                 {12, 0, 0, std::pair(0, 0), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.streak << " " << c.presentedBefore);
        AtLevel(c.level);
        GameService::UserData().serialWinCount = c.streak;
        Prefs::SetInt(UIHomeView::CrownCacheKey, c.presentedBefore);
        Enter();
        EXPECT_EQ(Crowns(), c.crowns);
        // The cache follows the streak even when the panel is hidden, so crowns won before the
        // panel opens are not presented later.
        EXPECT_EQ(Prefs::GetInt(UIHomeView::CrownCacheKey), c.streak);
        if (!c.crowns) continue;

        // What the page shows before the sequence gets to the crowns.
        Prefs::SetInt(UIHomeView::CrownCacheKey, c.presentedBefore);
        Home().ShowCrowns();
        const auto shown = Crowns();
        // FAIL leaves the test, so the optional is not read below when it is empty.
        if (!shown) FAIL() << "the crowns went";
        EXPECT_EQ(shown->first, c.shownFirst);
    }
}

TEST_F(HomePageTest, AStreakThatWinsNeitherABonusNorABoxPresentsNoCrown) {
    for (const char* key : {"SYSTEM_MAIN_SERIAL_WIN_BONUS", "SYSTEM_MAIN_SERIAL_WIN_REWARD"})
        TablesTest::EditRow(&GameDataCenter::Common, key, [](CommonData& row) { row.Value = 0; });
    AtLevel(12);
    GameService::UserData().serialWinCount = 2;
    Prefs::SetInt(UIHomeView::CrownCacheKey, 1);
    Enter();
    // The streak is noted as presented although no crown plays, so the crown does not catch up
    // once the table has a bonus again.
    EXPECT_EQ(Prefs::GetInt(UIHomeView::CrownCacheKey), 2);
    for (const Node* crown : Scenes::Find("objPanelCrown")->Children())
        if (crown->Name() == "arrCrownObject")
            EXPECT_NE(crown->Get<Animator>().CurrentState(), "Get") << "crown " << crown->SiblingIndex();
}

TEST_F(HomePageTest, TheFingerAndTheNoAdsIconFollowTheLevelAndTheBuff) {
    const struct {
        int level;
        bool adFree, finger, noAdsIcon;
    } cases[] = {{5, false, true, false}, {6, false, false, false}, {30, false, false, true}, {40, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        AtLevel(c.level);
        if (c.adFree) BuffContainer::AddBuffRemainTime(EBuff::RemoveAds, 3600);
        Enter();
        EXPECT_EQ(Shows("objFinger"), c.finger);
        EXPECT_EQ(Scenes::FindComponent<UIRemoveAdsDoublePackIcon>() != nullptr, c.noAdsIcon);
    }
}

TEST_F(HomePageTest, TheLevelGuideOpensByItselfOnceWhenTheHomeTabWasTappedLast) {
    AtLevel(8);
    // With another tab tapped last, the guide must stay shut and also keep its one opening, which
    // the first round of the loop below then uses.
    Prefs::SetInt(MenuIndicatorView::TabKey, UIScreenView::HomePage - 1);
    Enter();
    StepFrames(3);
    EXPECT_FALSE(Shows("Panel_ContentGuideLevelMode"));

    Prefs::SetInt(MenuIndicatorView::TabKey, UIScreenView::HomePage);
    for (const bool opens : {true, false}) {
        Enter();
        StepFrames(3);
        EXPECT_EQ(Shows("Panel_ContentGuideLevelMode"), opens);
    }
    EXPECT_EQ(Prefs::GetInt("LevelInfo"), 1);
}

}  // namespace
}  // namespace Orvane::UI
