/*
 * Drives many kinds of blocks and items on a real board through hits, row moves, shots and save
 * records, then reads back points, cells, colliders and the run's counters. The fixture starts a
 * run with three balls and empties the board; Put places a fresh element, Hit deals a ball's
 * damage and returns the points lost, and MoveRows shifts the board down with time to settle. A
 * record handed straight to Spawn stands for a restored element, which matters for kinds that wait
 * out their entrance. Moves and effects take game time, so a test steps the game before it checks
 * where they ended.
 */
#include <bit>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/elements/Blocks.h"
#include "gameplay/elements/Item.h"
#include "gameplay/pools/ObjectPooler.h"
#include "services/items/ItemModel.h"
#include "support/gameplay/BoardTest.h"

namespace Orvane {
namespace {

using Define::HelpBlock;
using Define::NormalBlock;
using Kind = Define::SpecialBlock;

// World directions, passed to Damage as the side that is hit. World y grows upwards while PosY
// grows downwards, so Below is the side that faces the higher row numbers.
constexpr Vec2 Below{0, -1}, Above{0, 1}, Left{-1, 0}, Right{1, 0};

/// An empty board in the real scene, with three balls below column 3.
class ElementsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The run needs a save to start from; its one block is cleared right after, so that a test
        // finds only what it puts there itself.
        StartRun({.Line = 1, .BallCount = 3, .SaveDatas = {At(NormalBlock::Block, {0, 1}, 1)}});
        Grid().Clear();
    }

    static ElementManager& Grid() { return GM::Inst().Grid(); }
    // Needs a started run, since back() on an empty list is undefined.
    static Ball* ABall() { return GM::Inst().Balls().LBall().back(); }
    // Compares addresses alone, so it can be asked about an element that has already left the
    // board. An element listed twice fails as well.
    static bool IsOnBoard(const Element& element) { return std::ranges::count(Grid().lElement(), &element) == 1; }

    /// A fresh element.
    template <class T = Block>
    static T& Put(BlockInfo kind, Cell cell, int hp = -1, int value = 0) {
        ElementSaveData record = At(kind, cell, hp, value);
        // Marks the element as new instead of restored. Tests of restored elements call Spawn with
        // a record that lacks this mark.
        record.MaxHp = Block::Fresh;
        // The cast is to a reference, so a kind that does not build a T throws std::bad_cast here
        // instead of giving null.
        return dynamic_cast<T&>(*Grid().Spawn(record));
    }
    /// The points that one hit of a ball takes.
    static int Hit(Block& block, Vec2 side = Below, int damage = 1) {
        // A refused hit returns 0. The hit comes with a ball because some kinds react to one only:
        // Spread and Move ignore a null ball apart from the lost points.
        const int before = block.HP();
        block.Damage(damage, side, ABall());
        return before - block.HP();
    }
    /// Moves the board down without a new row.
    static void MoveRows(int rows = 1) {
        for (int i = 0; i < rows; ++i) {
            for (Element* element : Grid().Elements()) element->MoveDown();
            // Lets the move finish before the next one starts, so positions are at rest when the
            // helper returns.
            StepSeconds(1);
        }
    }
    static std::optional<Vec2> NormalMet(Vec2 from, Vec2 direction) {
        // Sweeps a circle of radius 1 over 30 units against the block layer only. A miss gives
        // nullopt, so the helper also tells whether a block is in the way at all.
        const auto hit = Physics::CircleCast(from, 1, direction, 30, {Layer::Block});
        return hit ? std::optional(hit->normal) : std::nullopt;
    }
};

TEST(BlockColorTest, SpansThePointsAndStaysOnTheScale) {
    // Red rises and green falls by a tenth from each colour to the next, so a place on the scale reads off both.
    std::vector<Color> scale;
    for (int i = 0; i <= 10; ++i)
        scale.push_back({0.1f * static_cast<float>(i), 1 - 0.1f * static_cast<float>(i), 0.5f});
    // With a range of 60 the place is hp / 6: 33 points stand at 5.5, halfway between two colours,
    // and 60 or more stay at 10, the last one. With a range of 5 the top is place 4, not the end
    // of the scale, yet 40 points on a range of 3 are held at 10.
    const struct {
        int hp, range;
        float place;
    } cases[] = {{5, 5, 4},      {1, 60, 1 / 6.f}, {6, 60, 1},   {7, 60, 7 / 6.f},
                 {33, 60, 5.5f}, {60, 60, 10},     {90, 60, 10}, {40, 3, 10}};
    for (const auto& [hp, range, place] : cases) {
        const Color color = Block::ScaleColor(scale, hp, range);
        EXPECT_NEAR(color.r, 0.1f * place, 1e-5f) << hp << " of " << range;
        EXPECT_NEAR(color.g, 1 - 0.1f * place, 1e-5f) << hp << " of " << range;
        EXPECT_FLOAT_EQ(color.b, 0.5f);
    }
}

TEST_F(ElementsTest, ABlockIsCountedOnceHoweverOftenItIsBroken) {
    Block& split = Put(Kind::Split, {3, 6}, 9);
    Hit(split, Below, 9);
    // The block is already broken, so neither this hit nor the Destroy after it may count it or
    // split it again.
    Hit(split);
    split.Destroy(true, true, true);

    EXPECT_EQ(GM::Inst().BlocksBroken(), 1);
    ASSERT_EQ(Grid().lElement().size(), 2u);
    // Half of 9, rounded down.
    for (const Block* half : Grid().All<Block>()) EXPECT_EQ(half->HP(), 4);
}

TEST_F(ElementsTest, ASplitBlocksHalvesTakeFreeCellsAndTheCountLosesThoseWithoutOne) {
    const auto trails = [] {
        return std::ranges::count_if(ObjectPooler::GetAllPools("FX_Block_Split"),
                                     [](const Node* node) { return node->IsActive(); });
    };
    GM& gm = GM::Inst();
    // With 1 free, i runs to 33 and the last filled cell is (33 / 5, 33 % 5 + 1) = (6, 4), which
    // leaves (6, 5). With 0 free all 7 columns of 5 rows are full.
    for (const int free : {0, 1, 2, 35}) {
        SCOPED_TRACE(free);
        Grid().Clear();
        // The trails of the round before need this time to end, or they would be counted again
        // below.
        StepSeconds(1);
        // Rows 1 to 5 are filled from the top left, but for the last `free` cells.
        for (int i = 0; i < 35 - free; ++i) Put(NormalBlock::Block, {i / 5, i % 5 + 1}, 50);
        // Row 6 lies outside the filled rows, so the block that splits has its own cell in every
        // round.
        Block& split = Put(Kind::Split, {3, 6}, 9);
        gm.BlockCount = 10;
        split.Destroy(true, true, true);

        const int halves = std::min(free, 2);
        std::vector<Block*> placed;
        // The filling blocks have 50 points, so 4 points mark a half of the 9.
        for (Block* block : Grid().All<Block>())
            if (block->HP() == 4) placed.push_back(block);
        ASSERT_EQ(std::ssize(placed), halves);
        for (const Block* block : placed) {
            EXPECT_GE(block->Data.PosY, 1);
            EXPECT_LE(block->Data.PosY, 5);
        }
        // No free cell gives 10 - 1 - 2 = 7, one gives 8, two or more give 9.
        EXPECT_EQ(gm.BlockCount, 10 - 1 - (2 - halves)) << "the split block and the halves that found no cell";
        // A single placed half leaves no trail; they show only when both halves found a cell.
        EXPECT_EQ(trails(), halves == 2 ? 2 : 0);
    }
}

TEST_F(ElementsTest, ALiftedBlockIsHiddenAndOutOfTheWayUntilItReturns) {
    Block& big = Put(Kind::Big, {2, 1}, 9);
    // The cell right under the block's right half, so a sweep upwards from here meets the block
    // whenever it can be hit.
    const Vec2 from = GetPosition({3, 2});
    // The anchor goes to row 0 and the upper half to row -1, which hides the whole block.
    Grid().MoveUp(1);
    StepSeconds(1);
    EXPECT_FALSE(big.isActive);
    EXPECT_FALSE(NormalMet(from, Above));

    MoveRows();
    EXPECT_TRUE(big.isActive);
    EXPECT_TRUE(NormalMet(from, Above));
    // The anchor is the lower left cell; the block reaches one column to the right and one row up
    // from it.
    EXPECT_EQ(big.Pos, (std::vector<Cell>{{2, 1}, {3, 1}, {2, 0}, {3, 0}}));
    EXPECT_EQ(big.GetNode().WorldPosition(), GetPosition({2, 1}, true));
}

TEST_F(ElementsTest, TheBoardRestsEvenIfItsLastMoverIsDestroyedOnTheWay) {
    Block& block = Put(NormalBlock::Block, {2, 5}, 9);
    Grid().MoveUp(2);
    // No frame has been stepped, so the lift is still under way. The destruction itself has to end
    // the moving state, as no other mover is left to do it.
    block.Destroy(false, false, true);
    EXPECT_FALSE(GM::Inst().IsBlockMoving);
}

TEST_F(ElementsTest, AnItemPastTheLastRowGoesUnlessTheAngelMayLiftIt) {
    // Looks at the child nodes only: an element whose children are all inactive counts as hidden
    // even though it is still on the board.
    const auto drawn = [](const Element& element) {
        return std::ranges::any_of(element.GetNode().ChildView(), [](const auto& child) { return child->IsActive(); });
    };
    for (const bool angel : {false, true}) {
        GM::Inst().CanUseEngel = angel;
        const Item& item = Put<Item>(HelpBlock::PlusBall, {1, 6});
        // From row 6 to row 8. Unlike a block there, an item does not end the game.
        MoveRows(2);
        EXPECT_EQ(IsOnBoard(item), angel);
        EXPECT_FALSE(GM::Inst().IsGameOver);
        if (!angel) continue;
        // Kept for the angel, it waits out of sight below the floor, and comes back with the lifted board.
        EXPECT_FALSE(drawn(item));
        Grid().MoveUp(5);
        StepSeconds(1);
        EXPECT_TRUE(drawn(item));
        // Its row was still kept while it was hidden: 8 - 5 = 3.
        EXPECT_EQ(item.Data.PosY, 3);
    }
}

TEST_F(ElementsTest, ATrianglesSlopeFacesAwayFromItsRightAngle) {
    for (const auto& [value, slope] : {std::pair<int, Vec2>{3, {-1, 1}}, {4, {1, 1}}, {5, {-1, -1}}, {6, {1, -1}}}) {
        Put(NormalBlock::Triangle, {3, 3}, 5, value);
        StepFrames(2);
        // Starts 15 units out on the side the slope faces and sweeps back to the centre. Value 3
        // faces up and left, so the sweep comes from above and must meet a normal close to (-0.71,
        // 0.71).
        const auto normal = NormalMet(GetPosition({3, 3}) + Vec2{0, slope.y * 15}, {0, -slope.y});
        if (!normal) FAIL() << value;
        EXPECT_LT(Distance(*normal, slope.Normalized()), 0.01f) << value;
        Grid().Clear();
    }
}

TEST_F(ElementsTest, ADoubleBlockCountsUpButIsSavedWhole) {
    const Block& block = Put(Kind::Double, {1, 1}, 9);
    // Starts at half of 9, rounded down, and climbs to 9 within the second stepped below, while
    // the saved points are whole from the start.
    EXPECT_EQ(block.HP(), 4);
    EXPECT_EQ(block.Data.Hp, 9);
    // Half of a single point rounds down to nothing, and the block must not be taken for broken
    // while it counts up.
    const Block& tiny = Put(Kind::Double, {2, 1}, 1);
    // Restored at column 3, row 1 with 6 of 9 points, which must not be halved or counted up from
    // the full 9.
    const Element* restored = Grid().Spawn({Define::BlockType::Special, int(Kind::Double), 3, 1, 6, 9});
    StepSeconds(1);
    EXPECT_EQ(block.HP(), 9);
    EXPECT_TRUE(IsOnBoard(tiny));
    EXPECT_EQ(restored->Data.Hp, 6);

    // The lower half climbs the whole scale and runs on into the colour beyond it.
    const std::vector<Color>& scale = GM::Inst().Colors();
    // The half of 10 is 5, so 6 points are 1 of the 5 beyond it: 0.2 of the way from the last
    // colour to the one past the scale.
    const struct {
        int hp, maxHp;
        Color shown;
    } colours[] = {{5, 10, scale.back()},
                   {6, 10, Lerp(scale.back(), GM::Inst().HpColors(), 0.2f)},
                   {10, 10, GM::Inst().HpColors()},
                   {3, 6, scale[2]}};
    for (const auto& [hp, maxHp, shown] : colours) {
        const auto& double_ =
            dynamic_cast<const Block&>(*Grid().Spawn({Define::BlockType::Special, int(Kind::Double), 4, 2, hp, maxHp}));
        const Color got = double_.GetColor();
        for (const auto [channel, expected] : {std::pair{got.r, shown.r}, {got.g, shown.g}, {got.b, shown.b}})
            EXPECT_NEAR(channel, expected, 2e-3f) << hp << " of " << maxHp;
    }
}

TEST_F(ElementsTest, ShieldsStopHitsOnTheirSidesOnly) {
    Block& block = Put(Kind::Shield2, {3, 3}, 99, 1 | 2);
    // The slanted hit from below and to the right still meets the shield underneath.
    for (const Vec2 side : {Below, Left, Vec2{0.7f, -0.7f}}) EXPECT_EQ(Hit(block, side), 0);
    // A hit without a direction belongs to no side, so no shield stops it.
    for (const Vec2 side : {Above, Right, Vec2{}}) EXPECT_EQ(Hit(block, side), 1);

    const auto sides = [](const Block& shielded) { return std::popcount(static_cast<unsigned>(shielded.Data.Value)); };
    EXPECT_EQ(Put(Kind::Shield, {1, 1}, 9).Data.Value, 1);
    EXPECT_EQ(sides(Put(Kind::Shield3, {2, 1}, 9)), 3);
    // In column 0 one of the three sides is lost to the wall, and the block turns into the kind
    // with two.
    const Block& atTheWall = Put(Kind::Shield3, {0, 1}, 9);
    EXPECT_TRUE(atTheWall.Data.Is(Kind::Shield2));
    EXPECT_EQ(sides(atTheWall), 2);
    // Repeated because one block with this bit set would not show that others have it too.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Put(Kind::Shield2, {3, 2}, 9).Data.Value & 1) << "above other shields";
}

TEST_F(ElementsTest, BubblesIceAndHidingWearOffWithTheRows) {
    Block& bubble = Put(Kind::Bubble, {0, 2}, 9);
    Block& untouched = Put(Kind::Bubble, {1, 2}, 9);
    Block& ice = Put(Kind::Ice, {2, 2}, 9);
    Block& ghost = Put(Kind::Transparent, {3, 2}, 9);
    // The bubble is hit twice and refuses both times: a first hit does not open it within the same
    // turn.
    for (Block* block : {&bubble, &bubble, &ice, &ghost}) EXPECT_EQ(Hit(*block), 0);
    EXPECT_TRUE(NormalMet(GetPosition({3, 3}), Above)) << "hidden, it still stands in the way";
    // True damage goes through the ice that stops a ball: 9 - 2 = 7.
    ice.TrueDamage(2);
    EXPECT_EQ(ice.HP(), 7);

    Grid().NextLine();
    StepSeconds(1);
    for (Block* block : {&bubble, &ice, &ghost}) EXPECT_EQ(Hit(*block), 1);
    // The block has come down to row 3, so the sweep starts one row lower than before.
    EXPECT_TRUE(NormalMet(GetPosition({3, 4}), Above));
    EXPECT_EQ(bubble.Data.BlockType, Define::BlockType::Normal);
    // This bubble was not hit before the row moved, so it has not worn off.
    EXPECT_EQ(Hit(untouched), 0);
}

TEST_F(ElementsTest, AHiddenBlockTurnsTheBallsBackAndKeepsItsPoints) {
    const Block& ghost = Put(Kind::Transparent, {3, 5}, 9);
    const float underside = GetPosition({3, 5}).y - Define::BlockSize / 2;
    float highest = -1000;
    Shoot(90);
    StepUntil(
        [&] {
            for (const Ball* ball : GM::Inst().Balls().LBall())
                if (ball->GetNode().IsActive()) highest = std::max(highest, ball->GetNode().WorldPosition().y);
            // Keeps the loop going for the full 3 seconds; only the highest point reached matters.
            return false;
        },
        3);
    // Shows that the balls did fly, so that staying under the block means something.
    EXPECT_GT(highest, GetPosition({3, 7}).y);
    EXPECT_LT(highest, underside);
    EXPECT_EQ(ghost.HP(), 9);
}

TEST_F(ElementsTest, ThornsTakeEachBallOutForTheTurnOnly) {
    const Block& thorn = Put(Kind::Thorn, {3, 5}, 9);
    Shoot(90);
    // Three balls take one point each, 9 - 3 = 6, and at that moment none is left in flight.
    ASSERT_TRUE(StepUntil([&] { return thorn.HP() == 6; }));
    EXPECT_FALSE(GM::Inst().Balls().CheckBallsIsMoving());
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(GM::Inst().Balls().BallCount(), 3);
}

TEST_F(ElementsTest, AKeyOpensItsOwnLockAndIsReleasedWithIt) {
    Block& lock = Put(Kind::LockKey, {0, 1}, 9);
    Block& other = Put(Kind::LockKey, {1, 1}, 9);
    auto& key = Put<KeyBlock>(Kind::Key, {2, 1}, 1);
    auto& otherKey = Put<KeyBlock>(Kind::Key, {3, 1}, 1);
    // A key finds its lock by the lock's Index, so both locks must be on the board before the keys
    // are tied to them.
    key.SetLockNum(lock.Index);
    otherKey.SetLockNum(other.Index);
    EXPECT_EQ(Hit(lock), 0);

    Hit(key);
    EXPECT_EQ(Hit(lock), 1);
    // An opened lock goes on as a normal block.
    EXPECT_EQ(lock.Data.BlockType, Define::BlockType::Normal);
    EXPECT_EQ(Hit(other), 0);
    other.TrueDamage(9);
    // With its lock broken, the key is tied to nothing, which is stored as -1.
    EXPECT_EQ(otherKey.Data.Value, -1);
}

TEST_F(ElementsTest, ShareBlocksLiveOnOnePoolAndBreakTogether) {
    Block& high = Put(Kind::Share, {0, 1}, 10);
    Block& low = Put(Kind::Share, {1, 4}, 20);
    Hit(high);
    // The pool is 10 + 20 = 30, and a hit on one block shows on the other.
    EXPECT_EQ(low.HP(), 29);
    Grid().MoveUp(1);
    StepSeconds(1);
    // The lift takes the upper block from row 1 to row 0, and its 10 points leave the pool with
    // it: 29 - 10 = 19.
    EXPECT_EQ(low.HP(), 19);
    MoveRows();
    low.Heal();
    // The upper block is back on the board, so healing fills the pool to the whole 30 again.
    EXPECT_EQ(high.HP(), 30);

    Hit(low, Below, 30);
    EXPECT_EQ(GM::Inst().BlocksBroken(), 2);
    Block& next = Put(Kind::Share, {0, 1}, 5);
    // Nothing of the broken pair's pool is left over for a new block.
    EXPECT_EQ(next.HP(), 5);
    Put(Kind::Share, {1, 1}, 5);
    // Destroying one takes its partner along, so the count goes from 2 to 4.
    next.Destroy(false, true, true);
    EXPECT_EQ(GM::Inst().BlocksBroken(), 4);
}

TEST_F(ElementsTest, APrisonThatHoldsEveryBallBurstsAndPlayGoesOn) {
    Put(NormalBlock::Block, {0, 1}, 9);
    const Block& prison = Put(Kind::Prison, {3, 5}, 99);
    Shoot(90);
    // The value counts the balls held inside. With all three caught, the turn can end only if the
    // prison lets them go.
    ASSERT_TRUE(StepUntil([&] { return prison.Data.Value == 3; }));
    EXPECT_EQ(GM::Inst().PrisonBallCount, 3);

    ASSERT_TRUE(AwaitTurn());
    EXPECT_FALSE(IsOnBoard(prison));
    EXPECT_EQ(GM::Inst().PrisonBallCount, 0);
    EXPECT_TRUE(PlayTurn(60));
}

TEST_F(ElementsTest, ADrainEatsTheNearestPlainestBlockOnceItHasEntered) {
    const Block& drain = Put(Kind::Drain, {3, 1}, 10);
    const Block& triangle = Put(NormalBlock::Triangle, {2, 1}, 3);
    Put(NormalBlock::Block, {6, 1}, 4);
    Block& meal = Put(NormalBlock::Block, {4, 2}, 5);
    MoveRows();
    // The first move is the entrance of a fresh drain, so nothing is eaten yet.
    EXPECT_EQ(drain.HP(), 10);

    // Moved by hand, because MoveRows would step a whole second and miss the moment at which the
    // meal is taken.
    for (Element* element : Grid().Elements()) element->MoveDown();
    ASSERT_TRUE(StepUntil([&] { return meal.IsDestroyed(); }));
    // Hitting the meal on its way must change nothing: the drain still gains the full 5 and the
    // block is counted once.
    Hit(meal, Below, 5);
    StepSeconds(1);
    EXPECT_EQ(drain.HP(), 15);
    EXPECT_EQ(GM::Inst().BlocksBroken(), 1);
    EXPECT_TRUE(IsOnBoard(triangle));
    EXPECT_FALSE(IsOnBoard(meal));
    EXPECT_EQ(meal.GetNode().Scale(), (Vec2{1, 1}));
}

TEST_F(ElementsTest, SpreadersTurnABallAtItsOwnSpeed) {
    Block& block = Put(Kind::Spread, {3, 3}, 999);
    Item& item = Put<Item>(HelpBlock::RandomSpread, {4, 3});
    Vec2& velocity = ABall()->RB().velocity;
    // A speed of 100, from 60 and 80, which no turn may change.
    velocity = {60, 80};
    block.Damage(1, {}, nullptr);
    EXPECT_EQ(velocity, (Vec2{60, 80}));
    // The new angle varies, so it is drawn many times. The block sends the ball down, within 80
    // degrees of straight; the item sends it up, within 30.
    for (int i = 0; i < 30; ++i) {
        Hit(block);
        EXPECT_NEAR(velocity.Angle(), -90, 80.01f);
        item.Use(ABall());
        EXPECT_NEAR(velocity.Angle(), 90, 30.01f);
    }
    EXPECT_NEAR(velocity.Length(), 100, 0.01f);
}

TEST_F(ElementsTest, HealersMendAnotherBlockOrThemselves) {
    Block& wounded = Put(NormalBlock::Triangle, {0, 1}, 50);
    Hit(wounded, Below, 20);
    Hit(Put(Kind::Heal, {1, 1}, 5), Below, 5);
    // Breaking the healer gives back the 20 points: 30 + 20 = 50.
    EXPECT_EQ(wounded.HP(), 50);

    Block& recovery = Put(Kind::Recovery, {2, 1}, 100);
    const auto gauge = [&] { return recovery.GetNode().Find("objGauge")->LocalPosition().y; };
    EXPECT_EQ(gauge(), 0);
    Hit(recovery, Below, 30);
    // Both readings fit a travel of 13: 30 of 100 points gives 3.9, shown as 4, and 50 of 100
    // gives 6.5, shown as 6.
    EXPECT_EQ(gauge(), -4);
    MoveRows();
    // The entrance move heals nothing; the one after it restores everything.
    EXPECT_EQ(recovery.HP(), 70);
    MoveRows();
    EXPECT_EQ(recovery.HP(), 100);
    EXPECT_EQ(gauge(), 0);
    Hit(recovery, Below, 50);
    EXPECT_EQ(gauge(), -6) << "a half rounds to even";
}

TEST_F(ElementsTest, ARestoredBlockActsOnTheMoveThatTheBlockItWasSavedFromWould) {
    // A run is saved once the row has entered: a kind that waits out its entrance then has one move left, the next.
    for (const Kind kind : {Kind::Recovery, Kind::Rush, Kind::Drain}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::pair<int, int> pointsAndRow[2];
        for (const bool restored : {false, true}) {
            Grid().Clear();
            // Row 0 is the row about to enter. The 30 lost points give Recovery something to heal.
            Hit(Put(kind, {3, 0}, 100), Below, 30);
            Put(NormalBlock::Block, {6, 4}, 5);
            MoveRows();
            if (restored) {
                std::vector<ElementSaveData> saved;
                // The records are copied before Clear takes the elements away.
                for (const Element* element : Grid().lElement()) saved.push_back(element->Data);
                Grid().Clear();
                for (const ElementSaveData& record : saved) Grid().Spawn(record);
            }
            MoveRows();
            // The tested block was placed first, and the records are spawned in the same order, so
            // it is at the front in both rounds.
            const Block& block = *Grid().All<Block>().front();
            pointsAndRow[restored] = {block.HP(), block.Data.PosY};
        }
        // (70, 2) is what an idle block would show: Recovery gains points, Rush goes further than
        // row 2 and Drain gains the 5 of its neighbour.
        EXPECT_NE(pointsAndRow[0], std::pair(70, 2)) << "it acts on the move after its entrance";
        EXPECT_EQ(pointsAndRow[1], pointsAndRow[0]);
    }
}

TEST_F(ElementsTest, ARestoredRushBlockDashesUnlessAnyCellIsInItsWay) {
    const struct {
        BlockInfo kind;
        Cell cell;
        int row;
    } cases[] = {{NormalBlock::Block, {3, 5}, 4}, {NormalBlock::Block, {3, 4}, 3}, {HelpBlock::Coin, {3, 3}, 3},
                 {Kind::Big, {2, 4}, 3},          {Kind::Big, {2, 5}, 3},          {Kind::Big, {4, 4}, 4}};
    for (const auto& [kind, cell, row] : cases) {
        // Restored at row 2, so it acts on this very move: one row down and one more as its dash,
        // to row 4. Anything that holds (3, 3) or (3, 4) before the move keeps it at row 3. A big
        // block anchored at (2, 5) reaches up into (3, 4), while one at (4, 4) starts right of the
        // column.
        const Element* rush = Grid().Spawn(At(Kind::Rush, {3, 2}, 9));
        Put<Element>(kind, cell, 9);
        MoveRows();
        EXPECT_EQ(rush->GetNode().WorldPosition(), GetPosition({3, row})) << cell.x << "," << cell.y;
        Grid().Clear();
    }
}

TEST_F(ElementsTest, AMoveBlockJumpsOnceForABurstOfHitsAndTakesThemAll) {
    Block& block = Put(Kind::Move, {3, 6}, 9);
    // Damage without a ball takes a point but causes no jump.
    block.Damage(1, {}, nullptr);
    EXPECT_EQ(block.Data.PosY, 6);
    Hit(block);
    const Cell landing = block.Data.Anchor();
    // Lands while the jump is under way: the point is lost, but the landing cell stays the same.
    // Three hits in all leave 9 - 3 = 6.
    Hit(block);
    StepSeconds(1);
    EXPECT_LE(landing.y, 5);
    EXPECT_EQ(block.GetNode().WorldPosition(), GetPosition(landing));
    EXPECT_EQ(block.HP(), 6);
}

TEST_F(ElementsTest, LasersFireForEveryBallAndABombAtTheTenth) {
    const Block& block = Put(NormalBlock::Block, {3, 3}, 99);
    Item& column = Put<Item>(HelpBlock::VerticalLaser, {3, 6});
    Item& row = Put<Item>(HelpBlock::HorizontalLaser, {0, 3});
    // The column and the row cross at the block, so three uses take a point each: 99 - 3 = 96.
    for (Item* laser : {&column, &column, &row}) laser->Use(ABall());
    EXPECT_EQ(block.HP(), 96);

    Item& bomb = Put<Item>(HelpBlock::Boom, {4, 4});
    for (int touch = 1; touch <= 12; ++touch) {
        bomb.Use(ABall());
        // The tenth touch takes 10 points at once, 96 - 10 = 86, and the two touches after it do
        // nothing more.
        EXPECT_EQ(block.HP(), touch < 10 ? 96 : 86);
    }
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOnBoard(bomb));
}

TEST_F(ElementsTest, ACoinAndAnExtraBallPayOnce) {
    const auto coins = [] { return ItemModelFactory::CreateOrGet(EItem::Coin_Free)->Amount(); };
    const auto before = coins();
    Put(NormalBlock::Block, {3, 4}, 99);
    Put<Item>(HelpBlock::Coin, {3, 6});
    Item& extra = Put<Item>(HelpBlock::PlusBall, {0, 5});
    extra.Use(nullptr);
    // The second use of the same item must not add another ball: 3 + 1 = 4 at the end.
    extra.Use(nullptr);

    ASSERT_TRUE(PlayTurn(90));
    EXPECT_EQ(coins() - before, BoardValue(Define::InfinityModeCoinValue));
    EXPECT_EQ(GM::Inst().Balls().BallCount(), 4);
}

}  // namespace
}  // namespace Orvane
