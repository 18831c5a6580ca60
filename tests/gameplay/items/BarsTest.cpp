#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "gameplay/elements/Block.h"
#include "gameplay/items/ActiveItem.h"
#include "platform/Preferences.h"
#include "services/items/ItemModel.h"
#include "support/engine/Finger.h"
#include "support/gameplay/BoardTest.h"
#include "support/gameplay/ScriptedShellPopups.h"

namespace Orvane {
namespace {

using enum Define::ActionItem;

class BarsTest : public BoardTest {
protected:
    /// An endless run with blocks at (1, 1), (1, 3), (5, 3) and (6, 1), and two of every item.
    void Start(bool opened = true) {
        Service<IShellPopups>::Provide(shell);
        for (const auto kind : {BouncePad, VerticalEraser, HorizontalEraser, InvincibleBall}) {
            Prefs::SetInt(Format("First_ActionItem_{0}", static_cast<int>(kind)), opened);
            ItemModelFactory::CreateOrGet(Define::ItemIdOf(kind))->ItemValue.SetValue(2);
        }
        SaveData run{.Line = BoardValue(Define::InfinityModeActionItem_UnlockLv), .BallCount = 3};
        for (const Cell cell : {Cell{1, 1}, {1, 3}, {5, 3}, {6, 1}})
            run.SaveDatas.push_back({.PosX = cell.x, .PosY = cell.y, .Hp = 500, .MaxHp = 500});
        StartRun(run);
        StepSeconds(0.5f);
    }
    static Node& Slot(Define::ActionItem kind) { return *Scenes::Find("itemSlots")->Find(EnumName(kind)); }
    static std::int64_t Held(Define::ActionItem kind) {
        return ItemModelFactory::CreateOrGet(Define::ItemIdOf(kind))->Amount();
    }
    static std::vector<Cell> Blocks() {
        std::vector<Cell> cells;
        for (const Block* block : GM::Inst().Grid().All<Block>()) cells.push_back(block->Pos.front());
        return cells;
    }

    ScriptedShellPopups shell;
};

TEST_F(BarsTest, AnEraserClearsItsLineAndGivesThePlayBack) {
    Start();
    Finger::Tap(Slot(VerticalEraser));
    Finger::Tap(Slot(HorizontalEraser));  // Too early.
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Blocks(), (std::vector<Cell>{{5, 3}, {6, 1}}));

    Finger::Tap(Slot(HorizontalEraser));
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Blocks(), (std::vector<Cell>{{6, 1}}));
    EXPECT_EQ(Held(VerticalEraser), 1);
    EXPECT_EQ(Held(HorizontalEraser), 1);
    EXPECT_EQ(SaveData::Parse(Managers::Data().LegacySaveData).SaveDatas.size(), 1);
}

TEST_F(BarsTest, TheDrillClearsItsColumnDownToTheLowestRow) {
    Service<IShellPopups>::Provide(shell);
    ItemModelFactory::CreateOrGet(Define::ItemIdOf(VerticalEraser))->ItemValue.SetValue(1);
    Prefs::SetInt(Format("First_ActionItem_{0}", static_cast<int>(VerticalEraser)), 1);
    SaveData run{.Line = BoardValue(Define::InfinityModeActionItem_UnlockLv), .BallCount = 3};
    for (const Cell cell : {Cell{2, 7}, {2, 6}, {2, 0}, {4, 7}})
        run.SaveDatas.push_back({.PosX = cell.x, .PosY = cell.y, .Hp = 500, .MaxHp = 500});
    StartRun(run);
    StepSeconds(0.5f);
    Finger::Tap(Slot(VerticalEraser));
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Blocks(), (std::vector<Cell>{{4, 7}}));
}

TEST_F(BarsTest, WithoutATargetNothingIsSpentAndThePlayStays) {
    Start();
    GM::Inst().Grid().Clear();
    for (const auto kind : {BouncePad, VerticalEraser, HorizontalEraser}) {
        Finger::Tap(Slot(kind));
        EXPECT_TRUE(GM::Inst().CanPlay);
        EXPECT_EQ(Held(kind), 2);
    }
    EXPECT_FALSE(GM::Inst().IsBouncePad);
}

TEST_F(BarsTest, AnArmedItemIsSpentOnlyByAVolley) {
    Start();
    for (const auto kind : {BouncePad, InvincibleBall}) {
        for (const bool armed : {true, false, true}) {
            Finger::Tap(Slot(kind));
            EXPECT_EQ(Slot(kind).Find("Check")->IsActive(), armed);
        }
        EXPECT_EQ(Held(kind), 2);
        ASSERT_TRUE(PlayTurn(70));
        EXPECT_EQ(Held(kind), 1);
        EXPECT_FALSE(Slot(kind).Find("Check")->IsActive());
    }
}

TEST_F(BarsTest, ATapUnlocksOrOffersAndALongPressOnlyExplains) {
    Start(false);
    Finger::Tap(Slot(VerticalEraser));
    StepSeconds(1);

    Finger::Press(Finger::At(Slot(VerticalEraser)));
    StepSeconds(0.6f);
    EXPECT_TRUE(Slot(VerticalEraser).Find("Tooltip")->IsActive());
    Finger::Release();
    EXPECT_EQ(Held(VerticalEraser), 2);

    ItemModelFactory::CreateOrGet(2002)->ItemValue.SetValue(0);
    Finger::Tap(Slot(VerticalEraser));
    EXPECT_EQ(shell.shown, (std::vector<std::string>{"Describe 2002", "Offer 2002"}));
}

TEST_F(BarsTest, APauseStopsTheGameAndEndsTheSpeedUp) {
    Start();
    Shoot(10);
    StepSeconds(0.4f);
    Finger::Tap(*Scenes::Find("btnSpeedUp"));
    EXPECT_EQ(Time::Scale(), BoardValue(Define::TimeScaleUp_Index));
    Finger::Tap(*Scenes::Find("btnPause"));
    EXPECT_EQ(Time::Scale(), 0);
    StepFrames(10);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BarsTest, ASuperRocketTakesTheThreeWeakestBlocksWithShareBlocksAsOne) {
    Start();
    ElementManager& grid = GM::Inst().Grid();
    grid.Spawn(At(Define::SpecialBlock::Share, {2, 2}, 5));
    grid.Spawn(At(Define::SpecialBlock::Share, {3, 2}, 5));
    grid.Spawn(At(Define::NormalBlock::Block, {4, 2}, 20));
    WriteAsset("resources/RocketSlot.xml",
               R"(<ItemSlot icon="item_rocket"><with.SuperRocket style="item-slot"/></ItemSlot>)");
    auto& slot = Template::Find("RocketSlot").Instantiate<ActiveItem>(Scenes::Find("itemSlots"));
    StepFrames(2);

    slot.OnClickButton();
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Blocks(), (std::vector<Cell>{{1, 3}, {5, 3}, {6, 1}}));
    EXPECT_EQ(Held(slot.Kind()), 1);
}

TEST_F(BarsTest, AWonStageCanNeitherBePausedNorPlayedOn) {
    Service<IShellPopups>::Provide(shell);
    StartStage(8);
    GM& gm = GM::Inst();
    // An eraser that opens a prison gives the play back half a second late.
    gm.Grid().Spawn(At(Define::SpecialBlock::Prison, {0, 5}, 5, 1));
    RescueFromRow(0);
    gm.MaxLine = gm.Line();
    gm.TurnEndEvent();
    gm.AllClear();

    Finger::Tap(*Scenes::Find("btnPause"));
    EXPECT_EQ(Time::Scale(), 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(gm.CanPlay);
}

}  // namespace
}  // namespace Orvane
