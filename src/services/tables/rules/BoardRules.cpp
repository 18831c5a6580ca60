/*
 * Checks the tables that drive the board: tunable values, stage bands, blocks, lessons, balls and
 * collections. CheckBoardRules runs the groups in turn, and each reports through the same
 * TableCheck and carries on, so one run can show many faults. Tunables come first because the
 * stage rules derive the width of a row from two of them. Some rules also reach into the game set,
 * for the stage list, the items and products of balls, and the order of collection categories.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "services/tables/CommonKey.h"
#include "services/tables/rules/TableCheck.h"

namespace Orvane {
namespace {

constexpr int SpecialBlockKinds = 20;
constexpr int HelpItemKinds = 5;
constexpr std::size_t DifficultyCount = 3;
constexpr int MostBlocksPerRow = 6;  // One of a row's seven cells always holds the extra ball.
constexpr int SpecialSlotsId = 1005;
constexpr int HelpSlotsId = 1006;
constexpr int CoinRoute = 3;
constexpr int StoreRoute = 4;

/// The row of a tunable, or null after reporting that it is missing or too short.
const ValuesData* RequiredTunable(TableCheck& check, int id, std::size_t entries) {
    const ValuesData* row = check.board.Values.GetData(id);
    // Too short counts as missing: a row with one value, asked for two, is reported and answered
    // with null. Callers may therefore read the first `entries` values of what they get.
    const bool usable = row && row->Values.size() >= entries;
    check.Require(check.board.Values, usable, fmt::format("needs a row {} with {} value(s)", id, entries));
    return usable ? row : nullptr;
}

void CheckTunables(TableCheck& check) {
    // Only presence is checked for these; a value of 0 passes.
    for (const int id : {9,    10,   11,   12,   20,   21,   41,   1002, HelpSlotsId, 1007, 1010, 1011,
                         2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2009,        2010, 3000})
        RequiredTunable(check, id, 1);
    for (const int id : {4000, 4001}) RequiredTunable(check, id, 2);
    for (const int id : {2008, 2100, 2101}) RequiredTunable(check, id, 3);
    // Divisors, sizes, speeds and intervals.
    for (const int id : {5, 22, 30, 31, 32, 40, 42, 45, SpecialSlotsId, 1008})
        if (const auto* row = RequiredTunable(check, id, 1)) check.Positive(*row, "the value", row->Values.front());

    const auto& table = check.board.Values;
    check.Require(table, table.GetData("InfinityModeContinue_Cost"), "InfinityModeContinue_Cost is missing");
}

// Answers 0 for a missing or empty row without reporting it, since CheckTunables has already
// reported the two rows that are read this way.
int FirstValue(const CustomGameDataCenter& board, int id) {
    const ValuesData* row = board.Values.GetData(id);
    return row && !row->Values.empty() ? row->Values.front() : 0;
}

void CheckStageBand(TableCheck& check, const StageData& row, int blocksThatFit) {
    // The lists run parallel, with one entry per difficulty, so a list of two or four entries is a
    // fault just like an empty one.
    for (const auto* list :
         {&row.LineCount, &row.BlockPerLine, &row.StartBlockHP_Coef, &row.StartBlockHP_Plus, &row.Special_Ratio})
        check.Require(row, list->size() == DifficultyCount, "each list needs one entry per difficulty");
    for (const int lines : row.LineCount) check.Positive(row, "LineCount", lines);
    for (const int blocks : row.BlockPerLine)
        check.Require(row, blocks > 0 && blocks <= blocksThatFit,
                      fmt::format("BlockPerLine must be from 1 to {}", blocksThatFit));
}

// Checks the stages themselves, then the bands that set their layout, then the two tables of
// adjustments by count.
void CheckStages(TableCheck& check) {
    const CustomGameDataCenter& board = check.board;
    check.Numbered(check.game.StageInfo, 1);
    for (const auto& row : check.game.StageInfo.Values())
        check.Require(row,
                      row.Difficulty >= StageDifficultyType::Normal && row.Difficulty <= StageDifficultyType::Hard_Boss,
                      "has no difficulty");

    // The planner fills a row's special slots, its help slots and one cell more.
    const int blocksThatFit = 1 + FirstValue(board, SpecialSlotsId) + FirstValue(board, HelpSlotsId);
    check.Require(board.Values, blocksThatFit <= MostBlocksPerRow, "a row has more slots than cells");

    check.Numbered(board.Stage, 1);
    check.Ascending(board.Stage, &StageData::CondLv);
    // Stages below the first band's CondLv would belong to no band. A missing row 1 is left to the
    // numbering check above.
    if (const auto* first = board.Stage.GetData(1)) check.Require(*first, first->CondLv <= 1, "must cover stage 1");
    for (const auto& row : board.Stage.Values()) CheckStageBand(check, row, blocksThatFit);

    check.Numbered(board.AdaptiveDifficulty, 1);
    check.Ascending(board.AdaptiveDifficulty, &AdaptiveDifficultyData::CondCount);
    check.Numbered(board.LoseAdventageInfo, 1);
    check.Ascending(board.LoseAdventageInfo, &LoseAdventageInfoData::CondCount);
}

void CheckBlocksAndLessons(TableCheck& check) {
    const CustomGameDataCenter& board = check.board;
    check.Numbered(board.SpecialBlock, 1, SpecialBlockKinds);
    for (const auto& row : board.SpecialBlock.Values()) check.Require(row, row.HpValue > 0, "HpValue must be above 0");
    check.Numbered(board.HelpBlock, 1, HelpItemKinds);
    for (const auto& row : board.HelpBlock.Values()) check.Positive(row, "CountStageValue", row.CountStageValue);

    check.Numbered(board.Tutorial, 1);
    std::set<int> taughtStages;
    for (const auto& row : board.Tutorial.Values()) {
        check.Text(row, row.Local);
        // A lesson may have several rows for one stage, so only those at position 1 are counted.
        // The second such row for a stage is the one reported, because its insert finds the stage
        // taken.
        if (row.Position == 1)
            check.Require(row, taughtStages.insert(row.Stage).second, "its stage has a lesson already");
    }
}

void CheckBalls(TableCheck& check) {
    // When this setting is missing, `order` is null and each ball is reported as lacking its
    // route.
    const CommonData* order = check.game.Common.GetData(CommonKey::COLLECTION_CATEGORY_ORDER);
    check.Numbered(check.board.Ball, 1);
    for (const auto& row : check.board.Ball.Values()) {
        // A ball's item id is its row id added to BallItemBase, and the same sum serves as its
        // product id below.
        check.Item(row, BallItemBase + row.Id);
        check.Text(row, fmt::format("Ball_{}", row.Id));
        check.OptionalText(row, row.AbilityStringId);
        // Balls on the coin and store routes are bought, so they need a product; other routes need
        // none.
        if (row.RewardRoute == CoinRoute || row.RewardRoute == StoreRoute) check.Product(row, BallItemBase + row.Id);
        check.Require(row, order && std::ranges::count(order->ArrayValue, row.RewardRoute) > 0,
                      "COLLECTION_CATEGORY_ORDER lacks its route");
    }

    check.Ascending(check.board.EndlessPassReward, &EndlessPassRewardData::CondScore);
    for (const auto& row : check.board.EndlessPassReward.Values()) check.Reward(row, row.Reward);
}

void CheckCollections(TableCheck& check) {
    constexpr int BoosterChanceBuff = 2;  // Its values are the booster and the chance.
    constexpr int LastBuffType = 5;
    for (const auto& row : check.board.BallCollection.Values()) {
        check.Text(row, row.DescStringId);
        for (const int itemId : row.CondBallId) check.Item(row, itemId);
        // A condition is a number of balls, a list of particular balls, or both.
        check.Require(row, row.CondBallCount != 0 || !row.CondBallId.empty(), "has no condition");
        // With 30 balls in the table, a condition of 31 could never be met.
        check.Require(row, row.CondBallCount <= check.board.Ball.Count(), "asks for more balls than there are");
        check.Require(row, row.BuffType >= 1 && row.BuffType <= LastBuffType, "has an unknown BuffType");
        check.Require(row, row.BuffValue.size() >= (row.BuffType == BoosterChanceBuff ? 2u : 1u), "lacks a BuffValue");
    }
}

}  // namespace

void CheckBoardRules(TableCheck& check) {
    CheckTunables(check);
    CheckStages(check);
    CheckBlocksAndLessons(check);
    CheckBalls(check);
    CheckCollections(check);
}

}  // namespace Orvane
