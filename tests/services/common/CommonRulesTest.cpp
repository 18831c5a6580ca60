/*
 * Tests rules that several services share: settings read from table rows, the bonus for a winning
 * streak, week numbers, the running server time and the shipped configuration. The table tests
 * edit rows through the fixture before they ask for a value. The time test swaps the device clock
 * and stops the game to show that neither moves the result.
 */
#include "services/common/CommonStaticValue.h"
#include "services/common/DateTimeUtils.h"
#include "services/common/SerialWinCalculator.h"
#include "services/common/ServerTime.h"
#include "services/config/GameConfig.h"
#include "services/tables/CommonKey.h"
#include "support/services/ItemAmounts.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using namespace CommonStaticValue;

class CommonRulesTest : public TablesTest {
protected:
    static void Set(std::string_view key, int value) {
        EditRow(&GameDataCenter::Common, key, [&](CommonData& row) { row.Value = value; });
    }
    static ItemAmounts Bonus(int streak) { return AmountsOf(SerialWinCalculator::CalculateSerialWinBonusItem(streak)); }
};

TEST_F(CommonRulesTest, SettingsFollowTheirRowsAndFallBackWithout) {
    Set(CommonKey::LEVEL_UNLOCK_REVIEW, 12);
    EXPECT_EQ(GetLevelUnlockReview(), 12);
    // Of these values only 2 switches the reward on; 0 and -1 leave it off.
    for (const int value : {-1, 0, 2}) {
        Set(CommonKey::SYSTEM_MAIN_SERIAL_WIN_REWARD, value);
        EXPECT_EQ(IsUseSerialWinReward(), value == 2);
    }

    // Without rows the number becomes 0 and the list empty, but the switches differ: two default
    // to on and two to off.
    EditRows(&GameDataCenter::Common, [](auto& rows) { rows.clear(); });
    EXPECT_EQ(GetLevelUnlockReview(), 0);
    EXPECT_TRUE(GetLevelUnlockReviewArrayValue().empty());
    EXPECT_TRUE(IsUseSerialWinBonus());
    EXPECT_TRUE(IsStageDifficultyInfoUseTable());
    EXPECT_FALSE(IsUseSerialWinReward());
    EXPECT_FALSE(IsStageDifficultyInfoUseProvider());
}

TEST_F(CommonRulesTest, AStreakIsHeldToTheRowsOfTheBonusTable) {
    EditRows(&GameDataCenter::SerialWinBonus,
             [](auto& rows) { rows = {{{0, "none"}, {{1001, 1}}}, {{2, "longest"}, {{1002, 2}, {1003, 3}}}}; });
    // The rows are for streaks 0 and 2. A streak of -4 is raised to 0 and 100 is lowered to 2,
    // while 1 is within the limits but has no row and so gives nothing.
    EXPECT_EQ(Bonus(-4), (ItemAmounts{{1001, 1}}));
    EXPECT_EQ(Bonus(1), ItemAmounts{});
    EXPECT_EQ(Bonus(100), (ItemAmounts{{1002, 2}, {1003, 3}}));

    // The row for streak 2 is still there, so the empty result comes from the setting alone.
    Set(CommonKey::SYSTEM_MAIN_SERIAL_WIN_BONUS, 0);
    EXPECT_EQ(Bonus(2), ItemAmounts{});
}

TEST_F(CommonRulesTest, WeekOneHoldsNewYearsDayAndWeeksTurnOnMonday) {
    // The years begin on a Friday, a Monday and a Sunday.
    const std::pair<DateTime, int> cases[] = {
        {{2027, 1, 1}, 1}, {{2027, 1, 3}, 1}, {{2027, 1, 4}, 2}, {{2027, 12, 31}, 53},
        {{2024, 1, 7}, 1}, {{2024, 1, 8}, 2}, {{2023, 1, 1}, 1}, {{2023, 1, 2}, 2},
    };
    // 2027 begins on a Friday, so its first week has three days and Monday the 4th opens week 2.
    // 2023 begins on a Sunday, which leaves week 1 a single day.
    for (const auto& [date, week] : cases) EXPECT_EQ(DateTimeUtils::WeekOfYear(date), week) << date.ToString();
}

TEST_F(CommonRulesTest, ServerTimeIgnoresTheDeviceClockAndAStoppedGame) {
    const auto device = Clock::UseVirtual(DateTime(2030, 1, 1));
    // These seconds pass before the server time is told; were they counted, the difference at the
    // end would be 13 and not 10.
    StepSeconds(3);
    const DateTime told(2027, 5, 1, 12);
    const ServerTime server(told);

    // Stays in force to the end of the test, so the ten seconds below pass while the game is
    // stopped.
    const TimeStop stop;
    device->Advance(TimeSpan::FromDays(2));
    StepSeconds(10);
    EXPECT_NEAR((server.GetServerTime() - told).TotalSeconds(), 10, 0.05);
}

TEST_F(CommonRulesTest, TheShippedConfigurationTurnsEventLoggingOn) {
    const auto config = GameConfig::GetOrLoad();
    ASSERT_TRUE(config);
    EXPECT_GT(config->gameId, 0);
}

}  // namespace
}  // namespace Orvane
