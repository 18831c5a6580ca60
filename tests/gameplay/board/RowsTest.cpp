/*
 * Checks that board rows stay playable from planning to placement. Rows come from a stage plan,
 * from the endless generator or are written by hand, and PlaceRow turns them into elements with
 * columns. The columns it reports as covered are handed to the next call, so the long tests must
 * place rows in order and judge each one against the old set before replacing it. Some tests edit
 * or read the value tables that planning depends on.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "engine/core/Random.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/rows/EndlessGenerator.h"
#include "gameplay/board/rows/StagePlanner.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using Define::BlockType;
using Define::NormalBlock;
using Define::SpecialBlock;

class RowsTest : public TablesTest {
protected:
    // The fixed seed makes a failure repeatable. Each test gets a fresh fixture and so starts the
    // sequence anew, but loops within a test keep advancing it.
    RandomSource random{7};

    static void SetValue(int id, int value) {
        EditRow(&CustomGameDataCenter::Values, id, [&](ValuesData& row) { row.Values = {value}; });
    }

    // Looks at planned contents, before PlaceRow can drop or convert a block.
    static int Count(const StagePlan& plan, BlockInfo kind) {
        int count = 0;
        for (const Row& row : plan.rows) count += static_cast<int>(std::ranges::count(row.contents, kind));
        return count;
    }

    /// No two things share a cell, there is one plus-ball item, and each lock is followed by its key.
    static testing::AssertionResult IsSound(const PlacedRow& row, const std::vector<int>& covered) {
        // Starting from the columns still covered from above makes an overlap with them fail like
        // one within the row.
        std::set<int> taken(covered.begin(), covered.end());
        int plusBalls = 0;
        bool lockWaits = false;
        for (const ElementSaveData& element : row.elements) {
            // A big block adds one to the upper bound: at PosX 3 it claims columns 3 and 4, any
            // other element just its own.
            for (int x = element.PosX; x <= element.PosX + element.Is(SpecialBlock::Big); ++x)
                if (x < 0 || x >= Define::Columns || !taken.insert(x).second)
                    return testing::AssertionFailure() << "column " << x << " is not free";
            // Catches both faults at once: a key with no lock directly before it, and a lock
            // followed by anything else. The order of the elements therefore matters.
            if (element.Is(SpecialBlock::Key) != lockWaits) return testing::AssertionFailure() << "a broken pair";
            lockWaits = element.Is(SpecialBlock::LockKey);
            plusBalls += element.BlockType == BlockType::Help && element.Id == 0;
            if (element.BlockType != BlockType::Help && element.Hp < 1) return testing::AssertionFailure() << "no hp";
        }
        if (lockWaits) return testing::AssertionFailure() << "a lock without its key";
        return plusBalls == 1 ? testing::AssertionSuccess() : testing::AssertionFailure() << "plus balls";
    }
};

TEST_F(RowsTest, EveryShippedStageCanBePlacedAndItsBlockCountIsWhatEnters) {
    for (int stage = 1; stage <= 1200; ++stage) {
        // The second and third values cycle through 0 to 39 and 0 to 6, so every pairing of them
        // occurs within 280 stages.
        const StagePlan plan = PlanStage({stage, stage % 40, stage % 7, stage < 30}, random);
        std::vector<int> covered;
        int blocks = 0;
        for (const Row& row : plan.rows) {
            const PlacedRow placed = PlaceRow(row, covered, stage, false, random);
            ASSERT_TRUE(IsSound(placed, covered)) << "stage " << stage;
            covered = placed.coveredColumns;
            blocks += placed.droppedBlocks;
            for (const ElementSaveData& element : placed.elements) {
                // A split block counts as three and help items as none. One normal block, one
                // split and a dropped lock with its key give 1 + 3 + 2 = 6.
                blocks += element.Is(SpecialBlock::Split) ? 3 : element.BlockType != BlockType::Help;
                // Stricter than IsSound, which would accept columns 4 and 5 if both were free.
                ASSERT_FALSE(element.Is(SpecialBlock::Big) && element.PosX == 4);
            }
        }
        ASSERT_EQ(blocks, plan.BlockCount()) << "stage " << stage;
    }
}

TEST_F(RowsTest, EndlessRowsStaySoundWhenEveryCellWantsASpecialBlock) {
    for (const int rate : {1200, 10000}) {
        SetValue(Define::InfinityModeSpecialBlockRate, rate);
        std::vector<int> covered;
        for (int i = 0; i < 20000; ++i) {
            // Lines run from 1 to 400 and wrap, while the covered columns carry on across the
            // wrap.
            const int line = i % 400 + 1;
            const Row row = GenerateEndlessRow(line, static_cast<int>(covered.size()), random);
            ASSERT_EQ(row.hp, line + line / 5 + line / 20);
            for (const BlockInfo content : row.contents)
                if (content.Type == BlockType::Special)
                    ASSERT_GE(line, BoardTables().SpecialBlock.At(content.Id).InfiniteCondValue);
            const PlacedRow placed = PlaceRow(row, covered, 0, true, random);
            ASSERT_TRUE(IsSound(placed, covered)) << "line " << line;
            covered = placed.coveredColumns;
        }
    }
}

TEST_F(RowsTest, ABigBlockWithoutTwoColumnsSideBySideBecomesANormalOne) {
    // Columns 0 and 3 are free but not adjacent. The converted block keeps its hit points and
    // still counts as placed, so nothing is dropped.
    const PlacedRow placed = PlaceRow({{SpecialBlock::Big}, 9}, {1, 2, 4, 5}, 0, true, random);
    ASSERT_EQ(placed.elements.size(), 2u);
    EXPECT_EQ(placed.elements[1].BlockType, BlockType::Normal);
    EXPECT_EQ(placed.elements[1].Hp, 9);
    EXPECT_EQ(placed.droppedBlocks, 0);
}

TEST_F(RowsTest, ALockIsPlacedOnlyWithRoomForItsKey) {
    const std::vector covered{0, 1, 2, 3};
    const PlacedRow placed = PlaceRow({{NormalBlock::Block, SpecialBlock::LockKey}, 5}, covered, 0, true, random);
    EXPECT_TRUE(IsSound(placed, covered));
    EXPECT_EQ(placed.elements.size(), 2u);
    // The lock and its key are dropped together and count as two blocks.
    EXPECT_EQ(placed.droppedBlocks, 2);
}

TEST_F(RowsTest, TheTripleShieldKeepsOffTheWallsOnlyWhereItIsIntroduced) {
    const int introduced = BoardTables().SpecialBlock.At(static_cast<int>(SpecialBlock::Shield3)).FirstAppearStage;
    // An endless run counts the line from which it started as its stage.
    for (const auto& [stage, endless, offTheWalls] : {std::tuple{introduced, false, true},
                                                      {introduced, true, true},
                                                      {introduced + 1, false, false},
                                                      {0, true, false}}) {
        bool atAWall = false;
        // One placement may miss the walls by chance, so the unrestricted cases need many tries to
        // reach one.
        for (int i = 0; i < 200; ++i) {
            const PlacedRow placed = PlaceRow({{SpecialBlock::Shield3}, 5}, {}, stage, endless, random);
            const int column = placed.elements.at(1).PosX;
            atAWall = atAWall || column == 0 || column == Define::Columns - 1;
        }
        EXPECT_EQ(atAWall, !offTheWalls) << stage << " " << endless;
    }
}

TEST_F(RowsTest, BlocksThatFindNoSlotAreNotCounted) {
    // The limits must be set before planning, which reads them.
    SetValue(Define::MaxSpecialBlockInLine, 0);
    SetValue(Define::MaxHelpBlockInLine, 0);
    const StagePlan plan = PlanStage({.stage = 58, .newcomer = true}, random);
    EXPECT_EQ(Count(plan, SpecialBlock::Big), 0);
    // With no special or help slots, exactly two blocks per row remain: ten rows would give 20.
    EXPECT_EQ(plan.BlockCount(), 2 * std::ssize(plan.rows));
}

TEST_F(RowsTest, ALessonsBlockOpensItsStageAndNewcomersMeetNoOtherEarly) {
    const StagePlan lesson = PlanStage({.stage = 9, .newcomer = true}, random);
    EXPECT_EQ(lesson.rows[0].contents[0], SpecialBlock::Double);
    EXPECT_GE(Count(lesson, SpecialBlock::Double), 2);
    for (int i = 0; i < 50; ++i) {
        const StagePlan plan = PlanStage({.stage = 10, .newcomer = true}, random);
        // Indexing is unchecked, so the plan must have at least three rows.
        for (int row = 0; row < 3; ++row)
            ASSERT_EQ(std::ranges::count(plan.rows[row].contents, BlockType::Special, &BlockInfo::Type), 0);
    }
}

TEST_F(RowsTest, HitPointsFollowTheStageAndThePlayer) {
    const auto firstHp = [&](StageRequest request) { return PlanStage(request, random).rows[0].hp; };
    // The first two stages ignore even a high rating.
    EXPECT_EQ(firstHp({.stage = 1, .rating = 99}), 1);
    EXPECT_EQ(firstHp({.stage = 2, .rating = 99}), 2);
    EXPECT_GT(firstHp({.stage = 60, .rating = 99}), firstHp({.stage = 60}));
    EXPECT_LT(firstHp({.stage = 60, .rating = 99, .loseStreak = 9}), firstHp({.stage = 60, .rating = 99}));
    EXPECT_EQ(StageBallCount(27), 18);
    // A stage this close to the int limit also shows that the cap holds without overflow.
    EXPECT_EQ(StageBallCount(2'000'000'000), BoardValue(Define::StartBall_Max));
}

}  // namespace
}  // namespace Orvane
