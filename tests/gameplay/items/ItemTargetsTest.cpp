/*
 * Checks how a board of blocks decides where an item acts: the pad's position, the drill's column
 * and the laser's row. Boards are plain lists of targets, each a cell with optional hit points and
 * a mark for a big block, so no scene is needed.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "gameplay/items/ItemTargets.h"

namespace Orvane::ItemTargets {
namespace {

using Board = std::vector<Target>;

TEST(ItemTargets, ThePadLeansTowardsTheNearestBlocks) {
    // Columns are 16.2 wide with column 3 centred on 0, and the pad lies 8.1 to one side of the
    // launcher's column. A launch at -8.1 is column 2.5, which rounds to 2 at -16.2, and leaning
    // left gives -24.3.
    const struct {
        const char* why;
        Board blocks;
        float launchX;
        float padX;
    } cases[] = {
        {"only its own column, in the middle", {{{3, 1}}}, 0, 0},
        {"only its own column, at the wall", {{{0, 1}}}, -48.6f, -40.5f},
        {"only its own column, right of the middle", {{{4, 1}}}, 16.2f, 8.1f},
        {"the nearer side", {{{2, 1}}, {{5, 1}}, {{5, 2}}}, 0, -8.1f},
        {"the fuller side", {{{2, 1}}, {{2, 2}}, {{4, 6}}}, 0, -8.1f},
        {"the lower side", {{{2, 1}}, {{4, 2}}}, 0, 8.1f},
        {"a tie looks further", {{{2, 1}}, {{4, 1}}, {{5, 1}}}, 0, 8.1f},
        {"a big block stands in two columns", {{{1, 2}, 9, true}, {{5, 1}}, {{5, 2}}}, 0, -8.1f},
        {"half-way rounds to the even column", {{{1, 1}}}, -8.1f, -24.3f},
        {"just short of half-way rounds down", {{{5, 1}}}, 8.1f, 8.1f},
    };
    // No place at all compares as NaN, and fails.
    for (const auto& c : cases) EXPECT_NEAR(BouncePadX(c.blocks, c.launchX).value_or(NAN), c.padX, 0.001f) << c.why;
}

TEST(ItemTargets, TheDrillTakesTheMostDangerousColumn) {
    // The number of blocks decides first (two of 1 beat one of 99), then their hit points, then
    // the lower row, which has the higher number. A big block counts in both its columns.
    RandomSource random(1);
    EXPECT_EQ(DrillColumn(Board{{{0, 1}, 1}, {{0, 2}, 1}, {{4, 7}, 99}}, random), 0);
    EXPECT_EQ(DrillColumn(Board{{{0, 7}, 1}, {{4, 1}, 2}}, random), 4);
    EXPECT_EQ(DrillColumn(Board{{{0, 1}, 5}, {{4, 2}, 5}}, random), 4);
    EXPECT_EQ(DrillColumn(Board{{{1, 2}, 50, true}, {{2, 4}, 1}}, random), 2);

    // Columns 1 and 6 tie and must both turn up; column 3 loses by its row.
    std::set<int> drilled;
    for (int i = 0; i < 30; ++i)
        drilled.insert(DrillColumn(Board{{{1, 2}, 5}, {{6, 2}, 5}, {{3, 1}, 5}}, random).value_or(-1));
    EXPECT_EQ(drilled, (std::set{1, 6}));
}

TEST(ItemTargets, TheLaserTakesTheLowestRowWhateverTheOthersHold) {
    EXPECT_EQ(LaserRow(Board{{{0, 7}, 1}, {{1, 2}}, {{2, 3}}, {{3, 3}}, {{4, 1}}}), 7);
    EXPECT_EQ(LaserRow(Board{{{1, 5}, 9, true}, {{4, 4}}}), 5) << "a big block by its lower row";
    EXPECT_EQ(LaserRow(Board{}), std::nullopt);
}

}  // namespace
}  // namespace Orvane::ItemTargets
