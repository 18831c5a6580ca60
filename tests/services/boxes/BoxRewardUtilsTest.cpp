/*
 * Tests how the contents of a box are chosen from the tables: a fixed set, a random set from a
 * range of ids, a tier picked by an amount held, or a separate roll for each row. Each test edits
 * the rows it needs, opens a box through one helper and compares ids and amounts. Where chance
 * decides, the box is opened many times so that a wrong range or rate shows.
 */
#include <gmock/gmock.h>

#include "services/boxes/BoxRewardUtils.h"
#include "support/services/ItemAmounts.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

class BoxRewardUtilsTest : public TablesTest {
protected:
    static constexpr int Box = 101;

    /// Sets 5 to 9 each hold as many coins as their id, then a heart.
    BoxRewardUtilsTest() {
        EditRows(&GameDataCenter::BoxRewardInfo, [](auto& rows) {
            rows.clear();
            for (int id = 5; id <= 9; ++id)
                rows.push_back({{id, std::to_string(id)}, {{EItem::Coin_Free, id}, {EItem::Heart, 1}}});
        });
    }

    // A rewardId of 0 leaves the choice to the range from min to max, both included.
    static void SetBox(int rewardId, int min, int max) {
        EditRow(&GameDataCenter::BoxInfo, Box, [&](BoxInfoData& row) {
            std::tie(row.RewardId, row.RewardIdMin, row.RewardIdMax) = std::tie(rewardId, min, max);
        });
    }

    // The lookup passed in answers with the stars for StarTotalRank and with 0 for other items, so
    // no player data is needed.
    static ItemAmounts Open(int boxId, std::int64_t stars = 0) {
        return AmountsOf(BoxRewardUtils::GetBoxRewardItem(
            boxId, [&](int itemId) { return itemId == EItem::StarTotalRank ? stars : 0; }));
    }
};

TEST_F(BoxRewardUtilsTest, AFixedSetHoldsOverTheRange) {
    // Set 9 lies outside 5 to 8, so a draw from the range could not produce it.
    SetBox(9, 5, 8);
    EXPECT_EQ(Open(Box), (ItemAmounts{{EItem::Coin_Free, 9}, {EItem::Heart, 1}}));
}

TEST_F(BoxRewardUtilsTest, DrawsEverySetOfTheRangeAndNoOther) {
    SetBox(0, 5, 8);
    std::set<std::int64_t> drawn;
    // The first item is the coins, whose amount equals the id of the set. With four equally likely
    // sets, 200 draws miss a given one with a chance of about 0.75^200, or 1e-25.
    for (int i = 0; i < 200; ++i) drawn.insert(Open(Box).front().second);
    EXPECT_THAT(drawn, testing::ElementsAre(5, 6, 7, 8));
}

TEST_F(BoxRewardUtilsTest, AnUnknownBoxIsEmptyAndOneWithoutASetFails) {
    EXPECT_EQ(Open(77), ItemAmounts{});
    // The first range ends at a set that exists and must fail all the same, because its minimum is
    // 0. The second names only ids without rows.
    for (const auto& [min, max] : {std::pair{0, 8}, {20, 21}}) {
        SetBox(0, min, max);
        EXPECT_THAT([] { Open(Box); }, testing::ThrowsMessage<std::runtime_error>("boxId[101] rewardTable is null"));
    }
}

TEST_F(BoxRewardUtilsTest, TheAmountHeldPicksTheTierOfALobbyBox) {
    EditRows(&GameDataCenter::LvBoxInfo, [](auto& rows) {
        rows = {
            {{{1, "coins"}, EItem::StarTotalRank, EItem::Coin_Free, {10, 20, 30}, {10000, 10000, 10000}, {1, 2, 3}}}};
    });
    // The bounds are 10, 20 and 30. An amount of 5 is below the first and still gets tier one, 19
    // stays there, 20 opens tier two, and 30 or more keeps tier three.
    for (const auto& [stars, coins] : {std::pair{5, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {999, 3}})
        EXPECT_EQ(Open(BoxInfoData::LevelBoxId, stars), (ItemAmounts{{EItem::Coin_Free, coins}})) << stars;
}

TEST_F(BoxRewardUtilsTest, EachRowOfALobbyBoxRollsByItsOwnRate) {
    EditRows(&GameDataCenter::StarBoxInfo, [](auto& rows) {
        // Rates count out of 10000, so 2500 wins one time in four.
        rows = {{{{1, "never"}, EItem::StarTotalRank, 1001, {}, {0}, {1}}},
                {{{2, "a quarter"}, EItem::StarTotalRank, 1002, {}, {2500}, {1}}},
                {{{3, "always"}, EItem::StarTotalRank, 1003, {}, {10000}, {1}}}};
    });
    std::map<int, std::int64_t> won;
    for (int i = 0; i < 2000; ++i)
        for (const auto& [itemId, amount] : Open(BoxInfoData::StarBoxId)) won[itemId] += amount;
    EXPECT_EQ(won[1001], 0);
    // 2000 rolls at a quarter average 500 with a standard deviation of about 19, so a margin of 80
    // is roughly four deviations.
    EXPECT_NEAR(won[1002], 500, 80);
    EXPECT_EQ(won[1003], 2000);
}

}  // namespace
}  // namespace Orvane
