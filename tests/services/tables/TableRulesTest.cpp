/*
 * Runs CheckTableRules on the shipped tables and then on tables with one thing broken, to show
 * that the matching rule speaks up. EditRow and RemoveRow change the loaded tables in place, and
 * ExpectRefused looks for the fault and restores them, so each edit has to be followed by its
 * check. The last test covers what loading itself changes in the rows.
 */
#include <gmock/gmock.h>

#include "services/tables/TableRules.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using Game = GameDataCenter;
using Board = CustomGameDataCenter;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class TableRulesTest : public TablesTest {
protected:
    static std::vector<std::string> Faults() {
        return CheckTableRules(*TableLoader<Game>::Table(), *TableLoader<Board>::Table());
    }

    /// Expects `fault` among what the rules say of the tables as edited, then takes the edit back.
    void ExpectRefused(const std::string& fault) {
        // One matching fault is enough, since a single edit may break several rules at once.
        EXPECT_THAT(Faults(), Contains(HasSubstr(fault)));
        // Runs even when the expectation above has failed, so one missing fault does not spoil the
        // checks that follow.
        RestoreTables();
    }
};

TEST_F(TableRulesTest, TheShippedTablesBreakNoRule) {
    // The other tests lean on this: as the shipped tables give no faults, whatever is reported
    // after an edit comes from that edit.
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(TableRulesTest, RefusesDanglingIds) {
    // A reference can break at either end. Edits point a row at an id that does not exist, and
    // removals take away a row that others name, as ball 3 names product 30003.
    EditRow(&Game::DailyReward, 0, [](auto& row) { row.Reward.ItemId = 77; });
    ExpectRefused("DailyReward 0 (Day_1): there is no item 77");
    EditRow(&Game::SerialWinReward, 2, [](auto& row) { row.BoxId = 77; });
    ExpectRefused("there is no box 77");
    EditRow(&Game::BoxInfo, 101, [](auto& row) { row.RewardId = row.RewardIdMin = 0; });
    ExpectRefused("has no reward set");
    RemoveRow(&Game::BoxRewardInfo, 20012);
    ExpectRefused("there is no reward set 20012");
    RemoveRow(&Game::ShopProductList, 30003);
    ExpectRefused("Ball 3 (Basketball): there is no product 30003");
    RemoveRow(&Game::Localization, "Menu_Shop");
    ExpectRefused("there is no text \"Menu_Shop\"");
    RemoveRow(&Game::Common, "NEWBIECARE_REWARD");
    ExpectRefused("NEWBIECARE_REWARD is missing");
    RemoveRow(&Board::Values, 3000);
    ExpectRefused("Values: needs a row 3000");
    EditRow(&Game::Common, "PACKAGE_CONDITION_SSSB", [](auto& row) { row.ArrayValue[0] = -1; });
    ExpectRefused("(PACKAGE_CONDITION_SSSB): there is no item -1");
}

TEST_F(TableRulesTest, RefusesGapsAndDisorder) {
    // The fault is reported at the row after the gap: with 17 gone, row 18 stands where 17
    // belongs.
    RemoveRow(&Game::StageInfo, 17);
    ExpectRefused("StageInfoB 18 (Stage_18): gap in the numbering, Id 17 belongs here");
    // One row less leaves 52, just under the minimum.
    RemoveRow(&Game::WeeklyChallengeInfo, 53);
    ExpectRefused("needs at least 53 rows");
    RemoveRow(&Game::ContinuePopup, 2);
    ExpectRefused("ContinueCount 2 belongs here");
    EditRow(&Board::Stage, 3, [](auto& row) { row.CondLv = 1; });
    ExpectRefused("out of ascending order");
    // Leaves the list of rates one entry shorter than the number of tiers.
    EditRow(&Game::LvBoxInfo, 1, [](auto& row) { row.Rate.pop_back(); });
    ExpectRefused("for each tier");
}

TEST_F(TableRulesTest, RefusesZeroIntervalsAndDivisors) {
    EditRow(&Game::ItemResources, EItem::Heart, [](auto& row) { row.ChargeTime = 0; });
    ExpectRefused("ChargeTime must be above 0");
    EditRow(&Game::Common, "B_STAR_REWARD_POINT_INTERVAL", [](auto& row) { row.Value = 0; });
    ExpectRefused("(B_STAR_REWARD_POINT_INTERVAL): Value must be above 0");
    // Here the interval is the content of a list, so an empty list must be refused just like a
    // zero.
    EditRow(&Game::Common, "LEVEL_UNLOCK_AD_PACK", [](auto& row) { row.ArrayValue.clear(); });
    ExpectRefused("the interval in ArrayValue");
    EditRow(&Board::HelpBlock, 1, [](auto& row) { row.CountStageValue = 0; });
    ExpectRefused("CountStageValue must be above 0");
    EditRow(&Board::Values, 30, [](auto& row) { row.Values = {0}; });
    ExpectRefused("(LaunchInterval): the value must be above 0");
}

TEST_F(TableRulesTest, RefusesWhatTheGameCannotHonour) {
    // Heart has a maximum of 5, so the rules ask for a row that says what it converts to.
    RemoveRow(&Game::ItemConvert, EItem::Heart);
    ExpectRefused("has a maximum but no ItemConvert row");
    // The shipped conversions already lead from Heart to ExtraHeart, so pointing ExtraHeart back
    // at Heart closes the loop.
    EditRow(&Game::ItemConvert, EItem::ExtraHeart, [](auto& row) { row.TargetItemId = EItem::Heart; });
    ExpectRefused("run in a circle");
    EditRow(&Game::BuffList, EBuff::InfinityHeart, [](auto& row) { row.PeriodType = EBuffPeriod::Infinity; });
    ExpectRefused("a timed buff is marked permanent");
    EditRow(&Game::ContinuePopup, 1, [](auto& row) { row.AdBonusTime = 30; });
    ExpectRefused("promises a bonus");
    EditRow(&Game::ShopProductList, 3001, [](auto& row) { row.LimitType = row.LimitValue = 1; });
    ExpectRefused("count towards a limit");
    EditRow(&Game::ShopProductList, 7002, [](auto& row) { row.GoogleProductId = "orvane.coins_1000"; });
    ExpectRefused("needs a store id of its own");
    // 7 is above the upper bound. The expected text stops before that bound, so the test does not
    // depend on its exact number.
    EditRow(&Board::Stage, 5, [](auto& row) { row.BlockPerLine[2] = 7; });
    ExpectRefused("BlockPerLine must be from 1 to");
}

TEST_F(TableRulesTest, EveryLanguageNeedsATextWithTheSamePlaceholders) {
    // Gives every language the same text and then changes only the German one, so any difference
    // found lies in DE. Each call overwrites all the columns, so it needs no restore before it.
    const auto translate = [](const std::string& german) {
        EditRow(&Game::Localization, "Menu_Shop", [&](LocalizationData& row) {
            for (const auto& language : LanguageColumns) row.*language.pointer = "{0} of {1}";
            row.DE = german;
        });
    };
    // Order and repetition do not count: this text uses {0} and {1}, the same set as "{0} of {1}".
    translate("{1}: {0}, {0}");
    EXPECT_THAT(Faults(), IsEmpty());
    // A text of blanks alone counts as empty.
    translate(" ");
    ExpectRefused("(Menu_Shop): DE is empty");
    // In turn: {1} is missing, {2} stands in its place, {1 is never closed and so does not count
    // as {1}, and {2} is one too many.
    for (const char* german : {"{0} von", "{0} von {2}", "{0} von {1", "{0} von {1} {2}"}) {
        translate(german);
        ExpectRefused("the placeholders of DE differ");
    }
}

TEST_F(TableRulesTest, LoadingFillsInUnlimitedMaximaAndLineBreaks) {
    const Game& tables = *TableLoader<Game>::Table();
    EXPECT_EQ(tables.ItemList.At(EItem::Coin_Free).MaxValue, 999'999'999);
    EXPECT_EQ(tables.ItemList.At(EItem::Heart).MaxValue, 5);

    LocalizationData text;
    // Each "#n" becomes a line break, also when two stand side by side, while "# n" with a space
    // stays as it is. Two columns are set, to show that the change is not confined to one
    // language.
    text.KO = text.FR = "a#nb#n#n# n";
    text.PostLoad(tables);
    EXPECT_EQ(text.KO, "a\nb\n\n# n");
    EXPECT_EQ(text.FR, text.KO);

    // The load ran it on every shipped text.
    std::size_t lineBreaks = 0;
    for (const LocalizationData& row : tables.Localization.Values())
        for (const LanguageColumn& language : LanguageColumns) {
            const std::string& loaded = row.*language.pointer;
            EXPECT_EQ(loaded.find("#n"), std::string::npos) << row.StringId << " " << language.name;
            lineBreaks += std::ranges::count(loaded, '\n');
        }
    // Without this the search above would prove nothing if no shipped text had a line break to
    // convert.
    EXPECT_GT(lineBreaks, 0U);
}

}  // namespace
}  // namespace Orvane
