/*
 * Checks the rules that hang on time and progress: the daily reward, the weekly challenge, the
 * guides and the stage table. The tests set up a clock, a web reply, a player record or a backend,
 * step the game so that pending answers arrive, and then ask the rule. For the time rules that
 * order matters: the local time reads DateTime::MinValue() until an acceptable server time has
 * come in, which takes stepped frames.
 */
#include "platform/Preferences.h"
#include "platform/Web.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/rules/DailyRules.h"
#include "services/rules/StageDifficulty.h"
#include "services/rules/TutorialUtils.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using RulesTest = PlayerTest;

// Its answers finish without waiting. The week it reports ends five seconds after the question, so
// a test outlives it by stepping a little longer.
struct WeekBackend : IGameBackend {
    Task<> RecordLeaderboard() override { co_return; }
    Task<> RecordEndlessLeaderboard(int) override { co_return; }
    Task<> RecordDailyChallengeLeaderboard(int, float) override { co_return; }
    Task<std::string> RequiredVersion() override { co_return ""; }
    Task<std::optional<WeeklyPeriod>> GetWeeklyIndexData() override {
        co_return WeeklyPeriod{Clock::UtcNow(), week, Clock::UtcNow().AddSeconds(5)};
    }

    // Raised between two checks to make the next answer name a new week.
    int week = 10;
};

TEST_F(RulesTest, AttendanceGoesByTheLocalCalendarDay) {
    // 12:00 UTC is 21:00 there; shifted twice, it would be tomorrow.
    TestClock().SetLocalOffset(TimeSpan::FromHours(9));
    // The step after the question lets the server's answer arrive before a rule is read.
    const auto passHours = [&](int hours) {
        TestClock().Advance(TimeSpan::FromHours(hours));
        DailyRewardUtils::TryGetServerTime();
        StepSeconds(1);
    };
    passHours(0);
    EXPECT_EQ(DailyRewardUtils::GetUserLocalTime().Date(), Clock::Today());
    PlayerRecord<UserDailyRewardData>().lastRewardedDateTime = DailyRewardUtils::GetUserLocalTime();
    // 21:00 plus two hours is 23:00, still the day of the claim.
    passHours(2);
    EXPECT_FALSE(DailyRewardUtils::IsCanDailyReward());
    // Now it is 01:00 of the next day. Only four hours have passed since the claim, but the date
    // decides, so a reward is due and the streak goes on.
    passHours(2);
    EXPECT_TRUE(DailyRewardUtils::IsCanDailyReward());
    EXPECT_TRUE(DailyRewardUtils::IsSerialDailyReward());
    // The record still holds the first claim, now two dates back: a reward is due, but the streak
    // is broken.
    passHours(24);
    EXPECT_TRUE(DailyRewardUtils::IsCanDailyReward());
    EXPECT_FALSE(DailyRewardUtils::IsSerialDailyReward());
    // The same moment allowed a reward while online.
    SetOnline(false);
    EXPECT_FALSE(DailyRewardUtils::IsCanDailyReward());
}

TEST_F(RulesTest, AnAnswerThatCannotBeTheTimeIsRefusedAndAskedAgainLessAndLessOften) {
    using Platform::WebResponse;
    const std::string url = Service<Platform::IWeb>::Get().TimeAddress() + "/api/timezone/Etc/UTC";
    const auto saying = [](std::string_view datetime) {
        return WebResponse{.body = Json::Object({{"datetime", datetime}}).Dump()};
    };
    const auto asked = [&] { return std::ranges::count(Recorded().webRequests, url, &Platform::WebRequest::url); };
    // The attendance icon asks for the game's time in every frame.
    const auto lookEvery = [](float seconds) {
        StepUntil([] { return DailyRewardUtils::GetUserLocalTime() != DateTime::MinValue(); }, seconds);
    };
    // The second reply falls in the year 10000 once turned into UTC. The next two are well-formed
    // dates too far from the present, and the last three hold no date at all.
    for (const WebResponse& reply : {saying("9999-12-31T00:00:00+00:00"), saying("9999-12-31T23:00:00-05:00"),
                                     saying("2150-01-01T00:00:00+00:00"), saying("1999-12-31T00:00:00+00:00"),
                                     saying("soon"), WebResponse{.body = "<html>"}, WebResponse{.status = 500}}) {
        SCOPED_TRACE(reply.body);
        // The previous case ended with a good time, so the restart and the emptied key keep it out
        // of this one.
        Restart();
        Prefs::SetString("CurrentAccessTime", "");
        Recorded().webRequests.clear();
        Switches().webReplies[url] = reply;
        // The waits double: 10, 20, 40, then 80 seconds. Stopping at 140 leaves ten seconds before
        // the fifth request.
        lookEvery(140);
        EXPECT_EQ(Prefs::GetString("CurrentAccessTime"), "");
        EXPECT_EQ(DailyRewardUtils::GetUserLocalTime(), DateTime::MinValue());
        // At 0, 10, 30 and 70 seconds, and the next not before 150.
        EXPECT_EQ(asked(), 4);

        Switches().webReplies.erase(url);
        // The fifth request falls due at 150 seconds, well inside these 80, and now gets a usable
        // answer.
        lookEvery(80);
        EXPECT_EQ(DailyRewardUtils::GetUserLocalTime().Date(), Clock::Today());
    }
}

TEST_F(RulesTest, AStoredTimeOrClaimThatNoHonestClockReachesIsDamage) {
    for (const DateTime claimed : {DateTime(9999, 12, 30), DateTime(2050, 6, 1), DateTime(2026, 3, 6)}) {
        SCOPED_TRACE(claimed.ToString("o"));
        // A stored time this far off must not be shown even once: the first look below gives
        // MinValue, and the real date follows with the answer.
        Prefs::SetString("CurrentAccessTime", "9999-12-31T00:00:00.0000000Z");
        auto& record = PlayerRecord<UserDailyRewardData>();
        record.dailyCount = 5;
        record.lastRewardedDateTime = claimed;
        EXPECT_EQ(DailyRewardUtils::GetUserLocalTime(), DateTime::MinValue());
        StepSeconds(1);
        EXPECT_EQ(DailyRewardUtils::GetUserLocalTime().Date(), Clock::Today());
        // Two days ahead can be a move between zones; beyond that, the claim counts as none.
        const bool damaged = claimed.Year() > 2026;
        EXPECT_EQ(DailyRewardUtils::IsCanDailyReward(), damaged);
        EXPECT_FALSE(DailyRewardUtils::IsSerialDailyReward());
    }
}

TEST_F(RulesTest, ANewWeekStartsPointsAndLadderAnew) {
    auto& backend = Service<IGameBackend>::Emplace<WeekBackend>();
    WeeklyChallengeManager& weekly = WeeklyChallengeManager::Instance();
    EXPECT_FALSE(weekly.HasWeeklyChallengeData());
    Await(weekly.CheckWeeklyChallenge());
    ItemController::ChangeItem(ItemData(EItem::WeeklyChallengePoint, 9));
    weekly.GetWeeklyChallengeData()->RewardId = 3;

    // A second check within week 10 must leave the points alone; only a changed week number clears
    // them.
    Await(weekly.CheckWeeklyChallenge());
    EXPECT_EQ(ItemController::Amount(EItem::WeeklyChallengePoint), 9);
    EXPECT_TRUE(weekly.HasWeeklyChallengeData());
    // Six seconds outlast the five-second period, so the data lapses without another check.
    StepSeconds(6);
    EXPECT_FALSE(weekly.HasWeeklyChallengeData());

    // In week 11 the 9 points fall to 0 and the reward goes from 3 back to 1.
    ++backend.week;
    Await(weekly.CheckWeeklyChallenge());
    EXPECT_EQ(ItemController::Amount(EItem::WeeklyChallengePoint), 0);
    EXPECT_EQ(weekly.GetWeeklyChallengeData()->RewardId, 1);
}

TEST_F(RulesTest, AGuideIsOfferedFromItsUnlockUntilItHasBeenSeen) {
    constexpr auto Guide = TutorialUtils::Contents::WeeklyChallenge;
    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockWeeklyChallenge() - 1;
    EXPECT_FALSE(TutorialUtils::IsCanWatchedTutorial(Guide));
    ++GameService::UserData().stageLevel;
    EXPECT_TRUE(TutorialUtils::IsCanWatchedTutorial(Guide));
    TutorialUtils::WatchTutorialContents(Guide);

    // Nothing is saved explicitly after the guide was watched, so the mark must already be stored
    // by then.
    RestartAfterPowerCut();
    GameService::UserData().stageLevel = 100;
    EXPECT_FALSE(TutorialUtils::IsCanWatchedTutorial(Guide));
    // Another guide is still offered, so the mark belongs to one guide and not to them all.
    EXPECT_TRUE(TutorialUtils::IsCanWatchedTutorial(TutorialUtils::Contents::Buddy));
}

TEST_F(RulesTest, LevelsPastTheTableFallIntoItsSecondHalf) {
    // The fallback depends on where the table ends, so its length is fixed at 100 and the second
    // half is 51 to 100.
    TablesTest::EditRows(&GameDataCenter::StageInfo, [](auto& rows) { rows.resize(100); });
    EXPECT_EQ(UserDataUtils::GetStageTableData(100).Id, 100);
    EXPECT_EQ(UserDataUtils::GetStageTableData(101).Id, 51);
    // Not 52: the levels past the end do not simply count on from 51.
    EXPECT_EQ(UserDataUtils::GetStageTableData(102).Id, 96);
}

}  // namespace
}  // namespace Orvane
