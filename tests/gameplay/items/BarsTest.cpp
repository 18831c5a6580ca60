/*
 * Plays the item slots, combo display and firing bar through taps, long presses and whole turns.
 * The fixture listens to the mixer, collects the clips asked for in sounds, and uses a scripted
 * shell that lists the popups it was asked to show. Start opens the slots, stocks the items and
 * begins an endless run with four known blocks; tests that need other blocks or a stage prepare
 * the same state themselves. Stock and opened flags are set before the run begins, and time is
 * stepped before the checks of delayed effects.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "gameplay/bars/FiringBar.h"
#include "gameplay/elements/Block.h"
#include "gameplay/items/ActiveItem.h"
#include "platform/Preferences.h"
#include "services/items/ItemModel.h"
#include "services/localisation/LocalizationManager.h"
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
        // The popups, flags and stock are in place before StartRun, so the slots are built with
        // them.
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
    // Cells come in the order of the board's list, so the expected vectors in the tests depend on
    // the order in which the blocks were spawned.
    static std::vector<Cell> Blocks() {
        std::vector<Cell> cells;
        for (const Block* block : GM::Inst().Grid().All<Block>()) cells.push_back(block->Pos.front());
        return cells;
    }

    /// How many times each clip has been asked for since the start of the test.
    int Asked(std::string_view clip) const { return static_cast<int>(std::ranges::count(sounds, clip)); }
    static std::string Caption(Define::ActionItem kind) { return Slot(kind).Find("TextLevel")->Get<Text>().GetText(); }
    static bool IsLocked(Define::ActionItem kind) { return Slot(kind).Find("Lock")->IsActive(); }
    // Empty both when no toast was ever made and when it is hidden again.
    static std::string Toast() {
        const Node* toast = Scenes::Find("Panel_ToastMessage");
        return toast && toast->IsActiveInHierarchy() ? toast->Find("textTitle")->Get<Text>().GetText() : "";
    }

    ScriptedShellPopups shell;
    std::vector<std::string> sounds;
    // Members are destroyed in reverse order, so the list that this connection writes to must stay
    // declared above it.
    ScopedConnection listening =
        AudioMixer::Get().asked.Connect([this](const std::string& clip, AudioGroup) { sounds.push_back(clip); });
};

TEST_F(BarsTest, AnEraserClearsItsLineAndGivesThePlayBack) {
    Start();
    Finger::Tap(Slot(VerticalEraser));
    Finger::Tap(Slot(HorizontalEraser));  // Too early.
    ASSERT_TRUE(AwaitTurn());
    // Column 1 is gone and the other two have kept their cells: using an eraser does not bring the
    // rows down.
    EXPECT_EQ(Blocks(), (std::vector<Cell>{{5, 3}, {6, 1}}));

    Finger::Tap(Slot(HorizontalEraser));
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Blocks(), (std::vector<Cell>{{6, 1}}));
    // Both began with 2, so the tap that came too early cost nothing.
    EXPECT_EQ(Held(VerticalEraser), 1);
    EXPECT_EQ(Held(HorizontalEraser), 1);
    // The state after the erasers is what has been saved: one block is left.
    EXPECT_EQ(SaveData::Parse(Managers::Data().LegacySaveData).SaveDatas.size(), 1);
}

TEST_F(BarsTest, TheDrillClearsItsColumnDownToTheLowestRow) {
    // Start is not used, since this test needs blocks at both ends of a column. The one in column
    // 4 shows that its neighbours are spared.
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
    // With no block left, an eraser has nothing to clear and the bounce pad nothing to help with,
    // so a tap must end without side effects.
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
        // The second tap disarms and the third arms again, so the item is armed when the volley
        // starts. Until then the stock stays at 2.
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
    // The slots are not opened yet, so the first tap unlocks the item and brings its description,
    // without spending any.
    Start(false);
    Finger::Tap(Slot(VerticalEraser));
    StepSeconds(1);

    Finger::Press(Finger::At(Slot(VerticalEraser)));
    // Long enough to turn the press into a long one: the tooltip shows and the release does
    // nothing more.
    StepSeconds(0.6f);
    EXPECT_TRUE(Slot(VerticalEraser).Find("Tooltip")->IsActive());
    Finger::Release();
    EXPECT_EQ(Held(VerticalEraser), 2);

    // With none left, a tap on the opened slot offers the item for sale.
    ItemModelFactory::CreateOrGet(2002)->ItemValue.SetValue(0);
    Finger::Tap(Slot(VerticalEraser));
    EXPECT_EQ(shell.shown, (std::vector<std::string>{"Describe 2002", "Offer 2002"}));

    // How long the press lasted decides, wherever the finger leaves the glass.
    const Vec2 slot = Finger::At(Slot(VerticalEraser));
    // Screen y grows downwards, so two slot heights are subtracted to end well above the slot.
    const Vec2 above = slot - Vec2{0, Pointer::ScreenRectOf(Slot(VerticalEraser)).Height() * 2};
    // Released after 4 frames the press is still a tap and brings one more offer; after 20 it is a
    // long press and brings none.
    for (const int frames : {4, 20}) {
        Finger::Press(slot);
        Finger::MoveTo(above, frames);
        Finger::Release();
    }
    EXPECT_EQ(shell.shown, (std::vector<std::string>{"Describe 2002", "Offer 2002", "Offer 2002"}));
}

TEST_F(BarsTest, AnEndlessSlotIsLockedBelowItsLineReadyOnItAndOpenOnceOpened) {
    const int line = BoardValue(Define::InfinityModeActionItem_UnlockLv);
    Service<IShellPopups>::Provide(shell);
    Prefs::SetInt(Format("First_ActionItem_{0}", static_cast<int>(HorizontalEraser)), 1);
    ItemModelFactory::CreateOrGet(Define::ItemIdOf(VerticalEraser))->ItemValue.SetValue(2);
    // One line short of the unlock. The horizontal eraser was opened earlier and stays open all
    // the same, while the vertical one is locked.
    StartRun({.Line = line - 1, .BallCount = 3, .SaveDatas = {{.PosX = 3, .PosY = 1, .Hp = 500, .MaxHp = 500}}});
    StepSeconds(0.5f);
    EXPECT_FALSE(IsLocked(HorizontalEraser));
    EXPECT_TRUE(IsLocked(VerticalEraser));
    EXPECT_EQ(Caption(VerticalEraser), Localize("InfiniteMode_Item_Unlock_Line", line));
    Finger::Tap(Slot(VerticalEraser));
    EXPECT_EQ(Toast(), Localize("InfiniteMode_Item_Locked", line));
    EXPECT_EQ(Asked("b_sfx_common_button_error"), 1);
    EXPECT_EQ(Asked("a_item_ready_unlock"), 0);

    GM& gm = GM::Inst();
    for (int more = 0; more < 2; ++more) {
        gm.SetLine(line + more);
        gm.OnLineChanged.Raise();
        EXPECT_EQ(Caption(VerticalEraser), Localize("Button_Actionitem_Unlock"));
        // Three slots are ready; the bounce pad alone says so, and once.
        EXPECT_EQ(Asked("a_item_ready_unlock"), 1);
    }
    StepSeconds(2.5f);
    Finger::Tap(Slot(VerticalEraser));
    EXPECT_EQ(Prefs::GetInt(Format("First_ActionItem_{0}", static_cast<int>(VerticalEraser))), 1);
    EXPECT_FALSE(IsLocked(VerticalEraser));
    // The flag is stored and the lock hidden at once; the sound follows within the next frames.
    EXPECT_EQ(Asked("a_item_unlock"), 0);
    StepFrames(10);
    EXPECT_EQ(Asked("a_item_unlock"), 1);
    EXPECT_EQ(shell.shown, std::vector<std::string>{"Describe 2002"});
    // Unlocking gives and takes no items.
    EXPECT_EQ(Held(VerticalEraser), 2);
}

TEST_F(BarsTest, AStageSlotOpensAtItsLevel) {
    Service<IShellPopups>::Provide(shell);
    const int level = 17;  // the horizontal eraser's
    ItemModelFactory::CreateOrGet(Define::ItemIdOf(HorizontalEraser))->ItemValue.SetValue(0);
    // One level short, the slot names the level it waits for, and a tap gives a toast but no
    // popup.
    StartStage(level - 1);
    EXPECT_EQ(Caption(HorizontalEraser), Format("{0} {1}", Localize("Common_Level"), level));
    Finger::Tap(Slot(HorizontalEraser));
    EXPECT_EQ(Toast(), Localize("Toast_Item_Locked", level));
    EXPECT_TRUE(shell.shown.empty());

    // A stage slot needs no unlocking tap. It is open with none in stock, so it shows the plus and
    // a tap leads straight to the offer.
    StartStage(level);
    EXPECT_FALSE(IsLocked(HorizontalEraser));
    EXPECT_TRUE(Slot(HorizontalEraser).Find("Plus")->IsActive());
    Finger::Tap(Slot(HorizontalEraser));
    EXPECT_EQ(shell.shown, std::vector<std::string>{"Offer 2003"});
}

TEST_F(BarsTest, TheComboShowsFromTwoWithASoundAndAColourForEachFive) {
    StartStage(8);
    GM& gm = GM::Inst();
    const std::vector<Color>& colors = gm.Colors();
    // The colour index is combo / 5, so this is the first combo past the end of the list, and it
    // gets the extra colour.
    const int last = 5 * static_cast<int>(colors.size());
    struct Case {
        int combo;
        const char* sound;
        Color color;
    };
    // The sound climbs with combos 2 to 5 and then stays. The colour changes at multiples of five:
    // 9 / 5 = 1 and 25 / 5 = 5.
    for (const Case& each : {Case{1, "", {}},
                             {2, "a_combo_5", colors[0]},
                             {3, "a_combo_10", colors[0]},
                             {4, "a_combo_15", colors[0]},
                             {5, "a_combo_20", colors[1]},
                             {9, "a_combo_20", colors[1]},
                             {25, "a_combo_20", colors[5]},
                             {last - 1, "a_combo_20", colors.back()},
                             {last, "a_combo_20", gm.HpColors()}}) {
        // Emptied for each case, so the sum below shows that exactly one of the four combo clips
        // was asked for.
        sounds.clear();
        gm.Combo = each.combo;
        gm.OnBlockCountChanged.Raise();
        const Node& combo = *Scenes::Find("combo");
        const Text& number = combo.Find("txtCombo")->Get<Text>();
        EXPECT_EQ(combo.IsActive(), each.combo > 1) << each.combo;
        EXPECT_EQ(Asked("a_combo_5") + Asked("a_combo_10") + Asked("a_combo_15") + Asked("a_combo_20"),
                  *each.sound ? 1 : 0)
            << each.combo;
        // A combo of 1 shows nothing, so there is no text or colour to compare.
        if (!*each.sound) continue;
        EXPECT_EQ(Asked(each.sound), 1) << each.combo;
        EXPECT_EQ(number.GetText(), std::to_string(each.combo));
        EXPECT_EQ(number.color, each.color) << each.combo;
    }
    // The end of the volley lets the number go as it stands.
    gm.Combo = -1;
    gm.OnBlockCountChanged.Raise();
    const Text& number = Scenes::Find("combo/txtCombo")->Get<Text>();
    EXPECT_EQ(number.GetText(), std::to_string(last));
    EXPECT_EQ(number.color, gm.HpColors());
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
    // Play resumes at normal speed, not at the faster one that was set before the pause.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BarsTest, ALongVolleySpeedsUpByItselfOncePerVolleyInGameTime) {
    Start();
    FiringBar& bar = *Scenes::FindComponent<FiringBar>();
    // Both values come from the board's table, so the steps below are taken relative to them.
    const auto after = static_cast<float>(BoardValue(Define::SpeedUpBtnTime_Index));
    const auto faster = static_cast<float>(BoardValue(Define::TimeScaleUp_Index));
    bar.SetFiring(true);
    StepSeconds(after / 2);
    {
        // Holds the game still until the end of this block, so the time stepped inside must not
        // count towards the speed-up.
        const TimeStop stop;  // a popup over the volley
        StepSeconds(after);
    }
    StepSeconds(after / 2 - 0.1f);
    // Half the wait plus half less 0.1 makes 0.1 short of the limit; the next 0.2 steps over it.
    EXPECT_EQ(Time::Scale(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), faster);

    // Set back by hand within the same volley: another full wait must not speed it up again.
    Time::SetScale(1);
    StepSeconds(after);
    EXPECT_EQ(Time::Scale(), 1);
    // Ending and starting the firing makes a new volley, with its own wait and its own speed-up.
    bar.SetFiring(false);
    bar.SetFiring(true);
    StepSeconds(after + 0.1f);
    EXPECT_EQ(Time::Scale(), faster);
    bar.SetFiring(false);
    Time::SetScale(1);
}

TEST_F(BarsTest, ASuperRocketTakesTheThreeWeakestBlocksWithShareBlocksAsOne) {
    Start();
    ElementManager& grid = GM::Inst().Grid();
    // The two share blocks live on one pool of 5 + 5 = 10 points, so they are a single target and
    // the weakest.
    grid.Spawn(At(Define::SpecialBlock::Share, {2, 2}, 5));
    grid.Spawn(At(Define::SpecialBlock::Share, {3, 2}, 5));
    grid.Spawn(At(Define::NormalBlock::Block, {4, 2}, 20));
    WriteAsset("resources/RocketSlot.xml",
               R"(<ItemSlot icon="item_rocket"><with.SuperRocket style="item-slot"/></ItemSlot>)");
    auto& slot = Template::Find("RocketSlot").Instantiate<ActiveItem>(Scenes::Find("itemSlots"));
    StepFrames(2);

    slot.OnClickButton();
    ASSERT_TRUE(AwaitTurn());
    // The pool, the block with 20 points and one with 500 are the three targets. Among the equal
    // ones the first on the board, (1, 1), goes.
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
    // The current line becomes the last one, so the end of this turn wins the stage.
    gm.MaxLine = gm.Line();
    gm.TurnEndEvent();
    gm.AllClear();

    Finger::Tap(*Scenes::Find("btnPause"));
    // The tap on pause is ignored once the stage is won, so time runs on.
    EXPECT_EQ(Time::Scale(), 1);
    // Outlasts the half second of the prison's delay; the late return of the play must not undo
    // the win.
    StepSeconds(0.6f);
    EXPECT_FALSE(gm.CanPlay);
}

}  // namespace
}  // namespace Orvane
