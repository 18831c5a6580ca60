/*
 * Plays whole games by stepping frames and checks what has to hold from turn to turn and from one
 * sitting to the next: a sound board, saved runs, continues, boosters, advertisements and results.
 * A typical test loads a run or a stage, shoots or forces an end, waits for the turn, then reads
 * the board, the item amounts and the saved snapshot. Tests of saving cut the power and restart,
 * so that they compare what reached the disk. Popups and results are answered by scripted
 * services, which have to be in place before the event that asks for them.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Completion.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/bars/TopBar.h"
#include "gameplay/board/BoardCamera.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/CollectionBuffs.h"
#include "gameplay/board/DangerWarning.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GameEnd.h"
#include "gameplay/board/Utils.h"
#include "gameplay/elements/Block.h"
#include "gameplay/elements/Blocks.h"
#include "gameplay/elements/Item.h"
#include "gameplay/pools/ObjectPooler.h"
#include "gameplay/shell/AdvertisementManager.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/tutorial/TutorialBubble.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/MaxMediation.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/ServerTime.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameResultProcessors.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/CommonKey.h"
#include "support/engine/Finger.h"
#include "support/gameplay/BoardTest.h"
#include "support/gameplay/ScriptedShellPopups.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using Define::HelpBlock;
using Define::NormalBlock;
using Define::SpecialBlock;

constexpr int GoldenAim = 49999;

class BoardFlowTest : public BoardTest {
protected:
    /// A run that its next turn loses.
    static SaveData DoomedRun(int line) {
        return {.Line = line, .BallCount = 1, .SaveDatas = {At(NormalBlock::Block, {0, 7}, 9999)}};
    }
    // Reads the text that the running game holds, which may be ahead of the disk. A test that asks
    // what was really stored restarts first.
    static SaveData Snapshot() { return SaveData::Parse(Managers::Data().LegacySaveData); }

    /// The board without what differs between two sittings: order, and the numbers that pair locks with keys.
    static std::vector<ElementSaveData> Layout() {
        std::vector<ElementSaveData> layout;
        for (const Element* element : GM::Inst().Grid().lElement()) {
            layout.push_back(element->Data);
            // Locks and keys are numbered anew when a run is loaded, so their numbers say nothing
            // about whether two boards are equal.
            if (element->Data.Is(SpecialBlock::Key) || element->Data.Is(SpecialBlock::LockKey)) layout.back().Value = 0;
        }
        // No two elements share a cell on a sound board, so row and column give a full order.
        std::ranges::sort(layout, {}, [](const ElementSaveData& data) { return std::pair(data.PosY, data.PosX); });
        return layout;
    }

    /// No two elements share a cell, and each is where its record says.
    static testing::AssertionResult BoardIsSound() {
        std::vector<Cell> taken;
        for (const Element* element : GM::Inst().Grid().lElement()) {
            const ElementSaveData& data = element->Data;
            // An element lists every cell it covers, four for a big block, so overlaps with any
            // part of it are found.
            for (const Cell cell : element->Pos) {
                if (std::ranges::count(taken, cell))
                    return testing::AssertionFailure() << "two on " << cell.x << "," << cell.y << ", kind " << data.Id;
                taken.push_back(cell);
            }
            // Tells whether the node has come to rest where its record puts it, within one unit.
            // The flag asks for the centre of a big block instead of that of a single cell.
            if (Distance(element->GetNode().WorldPosition(), GetPosition(data.Anchor(), data.Is(SpecialBlock::Big))) >
                1)
                return testing::AssertionFailure() << "kind " << data.Id << " is off its cell";
        }
        return testing::AssertionSuccess();
    }

    /// Cuts the power at every `step`th frame from `first` to before `last` after `begin`, each time from a restart on
    /// the folder the last cut left, and expects `together` of the coins held before and of what the cut left: a change
    /// saved whole or not at all.
    void CutThePowerAt(int first, int last, int step, const std::function<void()>& begin,
                       const std::function<bool(std::int64_t coinsBefore)>& together) {
        for (int cut = first; cut < last; cut += step) {
            SCOPED_TRACE(cut);
            // Puts the game back on what the last cut left. The coins are read after this and not
            // before, so they are the stored amount. Coins may differ from round to round, as an
            // earlier cut can have fallen after the save.
            RestartAfterPowerCut();
            const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
            // Has to leave its starting state on the disk before it shoots, or an early cut would
            // bring back the run of an earlier round.
            begin();
            StepFrames(cut);
            RestartAfterPowerCut();
            EXPECT_TRUE(together(coins));
        }
    }

    // Keeps the names of the shell popups that were asked for. It answers only in a test that
    // provides it as the service.
    ScriptedShellPopups shell;
};

// A block's card hangs below the counters, even where the bar comes down to the board.
TEST_F(BoardFlowTest, TheBlockCardKeepsClearOfTheCounters) {
    const Vec2 screen = Screen::Size();
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1536, 2048}}) {
        Screen::SetSize(size);
        StartStage(14);
        const Rect bar = Scenes::FindComponent<TopBar>()->GetNode().WorldRect();
        EXPECT_LT(Scenes::FindComponent<TutorialBubble>()->GetNode().WorldPosition().y, bar.min.y)
            << size.x << "x" << size.y;
    }
    // Put back the size that the loop changed, so that it does not carry over to what runs next.
    Screen::SetSize(screen);
}

TEST_F(BoardFlowTest, StagesOfEveryKindArePlayedToAWinWithNoBlockLeftOnTheCount) {
    for (const int stage :
         {1, 2, 3, 9, 14, 19, 26, 32, 38, 44, 51, 57, 63, 71, 77, 84, 92, 101, 109, 117, 127, 137, 147}) {
        SCOPED_TRACE(stage);
        StartStage(stage);
        GM& gm = GM::Inst();
        // A stage is won when its last line is in and no block is left. The limit of 100 turns
        // turns a stage that cannot be won into a failure at the end instead of an endless loop.
        for (int turn = 0; turn < 100 && !(gm.Line() >= gm.MaxLine && gm.IsEmptyBlock()); ++turn) {
            ASSERT_TRUE(BoardIsSound());
            // The angles run from 20 to 159 degrees and depend on the stage: for stage 1 they
            // begin 21, 58, 95.
            ASSERT_TRUE(PlayTurn(20 + static_cast<float>((turn * 37 + stage) % 140)));
            // Keeps blocks from reaching the end of the board, since the test is about winning. It
            // is left alone when the turn has closed the play, as after a win.
            if (gm.CanPlay) RescueFromRow(4);
        }
        EXPECT_TRUE(gm.IsEmptyBlock());
        // The count is kept apart from the list of elements, and the two have to agree once the
        // board is empty.
        EXPECT_EQ(gm.BlockCount, 0);
    }
}

TEST_F(BoardFlowTest, ALongEndlessRunStaysSoundAndEveryVolleyEnds) {
    StartRun({.Line = 100, .BallCount = 12, .SaveDatas = {At(NormalBlock::Block, {3, 1}, 500)}});
    for (int turn = 0; turn < 150; ++turn) {
        // Angles go from 10 to 169 degrees: 10, 63, 116, 169, then 10 + 212 % 160 = 62.
        ASSERT_TRUE(PlayTurn(10 + static_cast<float>(turn * 53 % 160))) << "turn " << turn;
        ASSERT_TRUE(BoardIsSound()) << "turn " << turn;
        RescueFromRow(5);
    }
    // Each of the 150 turns has to add at least one line to the first 100.
    EXPECT_GE(GM::Inst().Line(), 250);
}

TEST_F(BoardFlowTest, ARunQuitInMidVolleyResumesExactlyTwiceRunning) {
    StartRun({.Line = 40,
              .BallCount = 9,
              .FirstBallPosX = 12,
              .SaveDatas = {At(SpecialBlock::Big, {2, 1}, 90), At(SpecialBlock::LockKey, {0, 2}, 30, 77),
                            At(SpecialBlock::Key, {6, 3}, 30, 77), At(SpecialBlock::Share, {5, 2}, 40),
                            At(SpecialBlock::Transparent, {1, 3}, 20), At(HelpBlock::Coin, {4, 4})}});
    // Taken before the shot, because a resumed run goes back to the board as it stood when the
    // shot was fired.
    const auto board = Layout();
    ASSERT_EQ(board.size(), 6u);
    Shoot(70);
    // The second sitting starts from what the first one restored, so a loss or change that a
    // single load would hide shows up here.
    for (int sitting = 0; sitting < 2; ++sitting) {
        StepSeconds(1);
        Restart();
        LoadRun();
        EXPECT_EQ(Layout(), board);
        EXPECT_EQ(GM::Inst().Balls().BallCount(), 9);
        EXPECT_FLOAT_EQ(GM::Inst().Balls().FirstBallPos().x, 12);
        // The saved shot is fired again on loading, and the volley starts over.
        EXPECT_TRUE(GM::Inst().IsFiring());
    }
    // The columns of the restored big block stay free, whatever another game has left in the preference.
    Prefs::SetString("BigBlockQ", "[6,5]");
    LoadRun();
    ASSERT_TRUE(StepUntil([] { return GM::Inst().Line() == 41; }));
    ASSERT_TRUE(AwaitTurn());
    EXPECT_TRUE(BoardIsSound());
    // An aimed shot is kept above level, so its y is more than zero. Zero therefore means that no
    // shot is pending any more.
    EXPECT_EQ(Snapshot().ShootAngleY, 0);
}

TEST_F(BoardFlowTest, AResumedRunPairsItsLocksAndKeysAndShowsWhatItsRowsShow) {
    StartRun({.Line = 30,
              .BallCount = 5,
              .SaveDatas = {At(SpecialBlock::Key, {5, 5}, 8, 77), At(SpecialBlock::LockKey, {2, 3}, 8, 77),
                            At(SpecialBlock::Key, {0, 2}, 8, 50), At(SpecialBlock::LockKey, {3, 1}, 8, 66),
                            At(SpecialBlock::Transparent, {1, 3}, 8, 1), At(SpecialBlock::Transparent, {4, 4}, 8, 0),
                            At(SpecialBlock::Big, {5, 2}, 8)}});
    const auto at = [](Cell cell) -> const Element& {
        for (const Element* element : GM::Inst().Grid().lElement())
            if (element->Data.Anchor() == cell) return *element;
        // Throwing fails the test with a message instead of handing out a reference to nothing.
        throw std::logic_error("nothing there");
    };
    EXPECT_EQ(GM::Inst().Grid().All<KeyBlock>().size(), 2u) << "a key whose lock is saved comes back once";
    // The lock comes back with a number of its own, and its key at the key's cell follows it.
    const Element& lock = at({2, 3});
    // Both were saved with 77. The number now in use is the lock's index on this board, and the
    // key has to carry the same one.
    ASSERT_TRUE(lock.Data.Is(SpecialBlock::LockKey));
    EXPECT_EQ(lock.Data.Value, lock.Index);
    EXPECT_EQ(at({5, 5}).Data.Value, lock.Index);
    // Without its lock a key is free, and without its key a lock is open.
    EXPECT_EQ(at({0, 2}).Data.Value, -1);
    EXPECT_EQ(at({3, 1}).Data.BlockType, Define::BlockType::Normal);
    // Shown in odd rows and hidden in even ones, whatever was saved.
    EXPECT_EQ(at({1, 3}).Data.Value, 0);
    // The saved values were the wrong way round for their rows: row 3 held a 1 and comes back with
    // 0, row 4 held a 0 and comes back with 1.
    EXPECT_EQ(at({4, 4}).Data.Value, 1);
    // Rows count downwards, so the anchor of a big block is its lower left cell, and the block
    // reaches one column to the right and one row up.
    EXPECT_EQ(at({5, 2}).Pos, (std::vector<Cell>{{5, 2}, {6, 2}, {5, 1}, {6, 1}}));
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(BoardFlowTest, ASnapshotIsWrittenOnlyOfASettledBoardAndLeavesOutWhatIsGone) {
    StartRun({.Line = 20,
              .BallCount = 3,
              .SaveDatas = {At(NormalBlock::Block, {0, 1}, 500), At(HelpBlock::Coin, {3, 6}),
                            At(HelpBlock::VerticalLaser, {4, 6})}});
    GM& gm = GM::Inst();
    const std::string settled = Managers::Data().LegacySaveData;
    // Both states are set by hand, and each is undone before the next, so that either one alone
    // has to stop the save.
    gm.GeneratingLine = 2;
    gm.Run().Save({0.6f, 0.8f});
    gm.GeneratingLine = 0;
    gm.IsGameOver = true;
    gm.Run().Save({0.6f, 0.8f});
    gm.IsGameOver = false;
    EXPECT_EQ(Managers::Data().LegacySaveData, settled) << "nothing within a batch of rows or after the game is lost";

    // The element is still in the list but marked as gone. The snapshot skips it and holds two of
    // the three.
    gm.Grid().lElement().back()->Destroied = true;
    Prefs::SetInt("SaveItemTurn", 1);
    gm.Run().Save({0.6f, 0.8f});
    const SaveData run = Snapshot();
    EXPECT_EQ(run.SaveDatas.size(), 2u);
    EXPECT_FLOAT_EQ(run.ShootAngleX, 0.6f);
    EXPECT_FLOAT_EQ(run.ShootAngleY, 0.8f);
    // A save that goes through also resets this counter, which was set to 1 above.
    EXPECT_EQ(Prefs::GetInt("SaveItemTurn"), 0);

    Prefs::SetString("BigBlockQ", "[3,2]");
    // Ends the run alone. The queue of big block columns stays, because the next run reads it.
    EndlessRun::DeleteData();
    EXPECT_EQ(Managers::Data().LegacySaveData, "");
    EXPECT_EQ(Prefs::GetString("BigBlockQ"), "[3,2]");
}

TEST_F(BoardFlowTest, ANewRunReadsTheBigBlockColumnsLeftBeforeAndTakesNoneForAnEmptyText) {
    // The last row of the game before had big blocks in columns 5 and 6; the first row of this one keeps clear.
    for (const std::string& stored : {"[6,5,5,9]", "", "[6,5"}) {
        SCOPED_TRACE(stored);
        Prefs::SetString("BigBlockQ", stored);
        Managers::Data().LegacySaveData.clear();
        LoadRun();
        ASSERT_TRUE(AwaitTurn());
        // Rows count downwards, so the greatest row number belongs to the row that came in first,
        // the one the stored columns bear on.
        int lowest = 0;
        for (const Element* element : GM::Inst().Grid().lElement()) lowest = std::max(lowest, element->Data.PosY);
        for (const Element* element : GM::Inst().Grid().lElement())
            if (stored == "[6,5,5,9]" && element->Data.PosY == lowest) EXPECT_LT(element->Data.PosX, 5);
        // In all three cases the run has started by now, so a damaged text costs a log entry and
        // not the game.
        EXPECT_EQ(WasLogged("JsonError"), stored == "[6,5") << "only a damaged text is an error";
    }
}

TEST_F(BoardFlowTest, ARunFromTheLineThatIntroducesTheTripleShieldKeepsItOffTheWalls) {
    // Taken from the table, so the test follows the line at which the shield is introduced.
    const int introduced = BoardTables().SpecialBlock.At(static_cast<int>(SpecialBlock::Shield3)).FirstAppearStage;
    // Every special block of a row is a triple shield.
    TablesTest::EditRows(&CustomGameDataCenter::SpecialBlock, [](std::vector<SpecialBlockData>& rows) {
        for (SpecialBlockData& row : rows) {
            // The comparison gives 1 for the triple shield and 0 for every other kind, so a draw
            // by these values can only pick the shield.
            row.InfinitePerValue = row.Id == static_cast<int>(SpecialBlock::Shield3);
            row.InfiniteCondValue = row.InfiniteRoundValue = 1;
        }
    });
    // A rate equal to the denominator is a certainty, so the draw for a special block always
    // succeeds.
    TablesTest::EditRow(&CustomGameDataCenter::Values, Define::InfinityModeSpecialBlockRate,
                        [](ValuesData& row) { row.Values = {Define::ChanceDenominator}; });
    // Makes the new run start at this line, as long as it lies within the lines of a run.
    Prefs::SetInt("TLI", introduced);
    int shields = 0;
    // Columns are drawn at random, so several games are needed to give a shield the chance to come
    // up at a wall.
    for (int game = 0; game < 8; ++game) {
        Managers::Data().LegacySaveData.clear();
        LoadRun();
        ASSERT_TRUE(AwaitTurn());
        for (const Element* element : GM::Inst().Grid().lElement()) {
            // One at a wall loses the side that faces it.
            const bool atAWall = element->Data.Is(SpecialBlock::Shield2);
            if (!atAWall && !element->Data.Is(SpecialBlock::Shield3)) continue;
            ++shields;
            EXPECT_FALSE(atAWall) << element->Data.PosX;
        }
    }
    // More than one shield a game on average shows that the edited tables took hold. Without this,
    // a board with no shields would pass.
    EXPECT_GT(shields, 8);
}

TEST_F(BoardFlowTest, AForcedStartLineCountsOnlyWithinTheLinesOfARun) {
    LoadRun();
    // The start line with nothing forced, which the values out of range have to fall back to.
    const int unforced = Managers::Data().Stage;
    for (const auto& [forced, start] :
         {std::pair{30, 30}, {std::numeric_limits<int>::max(), unforced}, {-5, unforced}}) {
        Prefs::SetInt("TLI", forced);
        LoadRun();
        EXPECT_EQ(Managers::Data().Stage, start) << forced;
    }
}

TEST_F(BoardFlowTest, AResumedRunCountsABombDownFromWhereItStopped) {
    // Looks the bomb up afresh on each call, since the restart builds a new board and a kept
    // pointer would lead to the old one.
    const auto bomb = [] {
        for (Element* element : GM::Inst().Grid().lElement())
            if (element->Data.BlockType == Define::BlockType::Help &&
                element->Data.Id == static_cast<int>(HelpBlock::Boom))
                return static_cast<Item*>(element);
        throw std::logic_error("no bomb on the board");
    };
    // The last number is the touches already counted. Three saved here, two before the restart and
    // four after it make nine, so the next touch is the tenth and sets the bomb off.
    StartRun({.Line = 20,
              .BallCount = 1,
              .SaveDatas = {At(NormalBlock::Block, {3, 1}, 500), At(HelpBlock::Boom, {0, 4}, -1, 3)}});
    for (int touch = 0; touch < 2; ++touch) bomb()->Use(nullptr);
    // An empty direction saves the board without a pending shot, so the resumed run does not fire
    // and touch the bomb by itself.
    GM::Inst().Run().Save({});
    // Leaves time for the save to reach the disk before the restart.
    StepSeconds(1);

    Restart();
    LoadRun();
    ASSERT_TRUE(AwaitTurn());
    for (int touch = 0; touch < 4; ++touch) bomb()->Use(nullptr);
    EXPECT_FALSE(bomb()->IsUse) << "ten touches in all, not ten after the restart";
    bomb()->Use(nullptr);
    EXPECT_TRUE(bomb()->IsUse);
}

TEST_F(BoardFlowTest, ARunAndTheCoinsOfItsTurnAreSavedTogetherInWhateverFrameThePowerGoes) {
    const SaveData run{
        .Line = 30, .BallCount = 1, .SaveDatas = {At(NormalBlock::Block, {0, 1}, 500), At(HelpBlock::Coin, {3, 4})}};
    const auto begin = [&] {
        StartRun(run);
        // Waits for the store, so a cut in any later frame comes back to this run at the least.
        Await(Managers::Data().SaveCustomStorage(false));
        Shoot(90);
    };
    const std::int64_t unpaid = ItemController::Amount(EItem::Coin_Free);
    begin();
    int frames = 0;
    // A first pass without a cut finds the frame in which the turn is saved. Frames are counted
    // from the end of begin, just as CutThePowerAt counts them, so the number fits there.
    for (; GM::Inst().Line() == run.Line && frames < 600; ++frames) StepFrames();
    ASSERT_GT(ItemController::Amount(EItem::Coin_Free), unpaid) << "the ball passes the coin";

    // Ten cuts, from two frames before the line changes to seven after it. The line and the coins
    // have to be both old or both new: a new line without coins would lose them, and coins with
    // the old line could be earned twice.
    CutThePowerAt(frames - 2, frames + 8, 1, begin, [&](std::int64_t coins) {
        return (Snapshot().Line > run.Line) == (ItemController::Amount(EItem::Coin_Free) > coins);
    });
}

TEST_F(BoardFlowTest, AContinueAndTheCoinsThatPaidForItAreSavedTogetherInWhateverFrameThePowerGoes) {
    popups.continues = popups.paysCoins = true;
    ItemModelFactory::CreateOrGet(EItem::Coin_Free)->Add(100000);
    // The added coins have to be on the disk first, or the first restart would take them away and
    // the continue could not be paid for.
    Await(GameService::SaveItemDataOnly());
    const auto begin = [&] {
        StartRun(DoomedRun(20));
        Await(Managers::Data().SaveCustomStorage(false));
        Shoot(60);
    };
    begin();
    int frames = 0;
    // Runs until the snapshot itself counts the continue, which is later than the moment the offer
    // is taken.
    for (; Snapshot().ContinueCount == 0 && frames < 1200; ++frames) StepFrames();
    ASSERT_EQ(Snapshot().ContinueCount, 1) << "the run goes on after the continue";

    // Payment and snapshot lie further apart than in a plain turn, so the cuts begin 30 frames
    // early and take every second frame, 19 in all. Here the coins go down when the count goes up.
    CutThePowerAt(frames - 30, frames + 8, 2, begin, [](std::int64_t coins) {
        return (Snapshot().ContinueCount > 0) == (ItemController::Amount(EItem::Coin_Free) < coins);
    });
}

TEST_F(BoardFlowTest, ARunCannotBeLeftWhileAContinueClearsItsRows) {
    Service<IShellPopups>::Provide(shell);
    popups.continues = true;
    StartRun(DoomedRun(20));
    Shoot(60);
    ASSERT_TRUE(StepUntil([] { return GM::Inst().IsGameOver; }));
    // The game is on again as soon as the offer is taken, but the rows are still being cleared. A
    // pause now could let the player leave with the continue paid and not saved.
    ASSERT_TRUE(StepUntil([] { return !GM::Inst().IsGameOver; }));
    StepFrames(2);
    Finger::Tap(*Scenes::Find("btnPause"));
    EXPECT_TRUE(shell.shown.empty()) << "the continue has yet to save its board";

    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Snapshot().ContinueCount, 1);
    // The same tap works once the turn has ended and the snapshot counts the continue, which shows
    // that the first one was held back and did not simply miss the button.
    Finger::Tap(*Scenes::Find("btnPause"));
    EXPECT_EQ(shell.shown, std::vector<std::string>{"Pause"});
}

TEST_F(BoardFlowTest, ASnapshotThatCannotBeRestoredGivesWayToANewRun) {
    const SaveData offBoard{.Line = 9, .BallCount = 3, .SaveDatas = {At(SpecialBlock::Big, {-1, -1}, 5)}};
    // The board would make a ball for each.
    const SaveData countless{.Line = 9, .BallCount = 2'000'000'000};
    // Each prison alone is possible, but together they hold four balls and the run has three.
    const SaveData overfull{
        .Line = 9,
        .BallCount = 3,
        .SaveDatas = {At(SpecialBlock::Prison, {0, 1}, 5, 2), At(SpecialBlock::Prison, {1, 1}, 5, 2)}};
    for (const std::string& text :
         {std::string("{\"Line\": 4,"), std::string("{}"), offBoard.ToText(), countless.ToText(), overfull.ToText()}) {
        Managers::Data().LegacySaveData = text;
        LoadRun();
        ASSERT_TRUE(AwaitTurn()) << text;
        EXPECT_EQ(Snapshot().Line, 1);
    }
}

TEST_F(BoardFlowTest, ABlockThatCannotBeRestoredIsReportedWithItsKind) {
    // A build whose double block has lost its behaviour.
    WriteAsset("resources/Board/Elements/DoubleBlock.xml", "<Node/>");
    // The snapshot itself is sound. It fails only when the board builds the element, so this takes
    // a later path than the damaged texts of the test before.
    Managers::Data().LegacySaveData =
        SaveData{.Line = 9, .BallCount = 3, .SaveDatas = {At(SpecialBlock::Double, {2, 2}, 5)}}.ToText();
    LoadRun();
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Snapshot().Line, 1) << "a new run";
    EXPECT_THAT(Service<Platform::IFiles>::Get().Read(DataFolder() / "crashes.log", 1 << 20),
                testing::HasSubstr("non-fatal Component not found : blockId.1\n"));
}

TEST_F(BoardFlowTest, ARunThatPassesAPackageLineForTheFirstTimeTriggersIt) {
    const int line = CommonValue(CommonKey::PACKAGE_CONDITION_SSB);
    // One below the line, so the lost turn is the first time the best score reaches it.
    Managers::Data().BestScore = line - 1;
    StartRun(DoomedRun(line - 1));
    Shoot(60);
    // The result is shown after the game end has done its work, so best score, trigger and cleared
    // run can be read from here on.
    ASSERT_TRUE(StepUntil([&] { return popups.result.has_value(); }));
    EXPECT_EQ(popups.result, line);
    EXPECT_EQ(Managers::Data().PackageTrigger, 3);
    EXPECT_EQ(Managers::Data().BestScore, line);
    EXPECT_EQ(Managers::Data().LegacySaveData, "");
}

// A declined run is over at once: closing the game on its advertisement or its result does not bring it back.
TEST_F(BoardFlowTest, ADeclinedRunIsOverBeforeItsResultIsShown) {
    // The result stays open, so nothing that follows its closing can help to store the end of the
    // run.
    popups.holdsResult = true;
    StartRun(DoomedRun(20));
    Await(Managers::Data().SaveCustomStorage(false));
    Shoot(60);
    ASSERT_TRUE(StepUntil([&] { return popups.result.has_value(); }));
    StepSeconds(1);
    RestartAfterPowerCut();
    // After the restart this comes from the disk, so the run was already deleted there while its
    // result was still up.
    EXPECT_EQ(Managers::Data().LegacySaveData, "");
    EXPECT_EQ(Managers::Data().BestScore, 21);
}

TEST_F(BoardFlowTest, FreeContinuesRunOutEvenWithoutTheirBuffAndPaidOnesGrowDearer) {
    SaveData run = DoomedRun(20);
    // A negative count stands for free continues that are left. This run has one, though no buff
    // that grants it is in play.
    run.ContinueCount = -1;
    popups.continues = true;
    for (int loss = 0; loss < 5; ++loss) {
        StartRun(run);
        Shoot(60);
        ASSERT_TRUE(StepUntil([] { return GM::Inst().IsGameOver; }));
        ASSERT_TRUE(AwaitTurn());
        // The continue has cleared the lowest rows, or the next step down would lose the game
        // again.
        for (const ElementSaveData& data : Snapshot().SaveDatas) EXPECT_LT(data.PosY, 6);
        // Carries the count into the next run, so five separate boards act as five losses of one
        // run.
        run.ContinueCount = Snapshot().ContinueCount;
    }
    // Five losses give four prices, as the first continue was free. The price stops rising at 800.
    EXPECT_EQ(popups.prices, (std::vector{300, 500, 800, 800}));
}

// The nearer a run has come to the best, the warmer the offer's words: a title and one of three descriptions a tier.
TEST_F(BoardFlowTest, AnEndlessOfferSpeaksOfHowNearTheRunCameToTheBest) {
    const std::vector<std::string>& keys = Managers::Data().InfinityContinueDialog;
    struct Case {
        int score, tier;
    };
    // Against a best of 50, reaching it is tier 0, 45 or 90 percent is tier 1, and 15 or 30
    // percent is the last score of tier 2. The scores 44 and 14 lie just below those borders.
    for (const auto [score, tier] : {Case{50, 0}, Case{45, 1}, Case{44, 2}, Case{15, 2}, Case{14, 3}}) {
        SCOPED_TRACE(score);
        Managers::Data().BestScore = 50;
        popups.result.reset();
        // The lost turn adds one line, so the run starts one below the score it is to end with.
        StartRun(DoomedRun(score - 1));
        Shoot(60);
        ASSERT_TRUE(StepUntil([&] { return popups.result.has_value(); }));
        ASSERT_EQ(popups.result, score);
        const IBoardPopups::ContinueOffer& offer = popups.offers.back();
        EXPECT_EQ(offer.score, score);
        EXPECT_EQ(offer.title, Localize(keys.at(4 * tier)));
        std::vector<std::string> descriptions;
        // Each tier has four keys in a row, the title first. For tier 2 the title is key 8 and the
        // descriptions are keys 9 to 11, of which one is drawn at random.
        for (int key = 4 * tier + 1; key < 4 * tier + 4; ++key) descriptions.push_back(Localize(keys.at(key)));
        EXPECT_TRUE(std::ranges::count(descriptions, offer.description)) << offer.description;
        // The next run must not start while this one is still on its way out to the lobby.
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "LobbyScene"; }));
    }
    EXPECT_THROW(GameEnd::GetRandomNumber(-1), std::invalid_argument);
    for (int draw = 0; draw < 30; ++draw) {
        // The draw gives the key of a description, so for tier 3 it lies between 4 * 3 + 1 = 13
        // and 4 * 3 + 3 = 15, and 12, the title, must not come up.
        const int number = GameEnd::GetRandomNumber(3);
        EXPECT_TRUE(number >= 13 && number <= 15) << number;
    }
}

// The first stage lost is simply played again: no offer, no loss counted; the rating point still goes.
TEST_F(BoardFlowTest, TheFirstStageLostIsPlayedAgainAtOnce) {
    // Two points, so that losing one can be told from having none.
    ItemModelFactory::CreateOrGet(EItem::MMR)->Add(2);
    StartStage(1);
    const int losses = GameService::UserData().serialLoseCount;
    int loads = 0;
    // Connected after the stage is up, so it counts only the loads that the loss brings about.
    const ScopedConnection counting = Scenes::OnLoaded().Connect([&] { ++loads; });
    GM::Inst().Grid().Spawn(At(NormalBlock::Block, {0, 7}, 9999));
    Shoot(60);
    bool offered = false;
    ASSERT_TRUE(StepUntil([&] {
        // Remembers a popup seen in any frame of the wait. A look at the end alone would miss one
        // that came and went.
        offered = offered || Scenes::Find("Popup_GameOver");
        return loads > 0 && Scenes::FindComponent<GM>();
    }));
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(AwaitTurn());
    EXPECT_FALSE(offered);
    EXPECT_EQ(ItemController::Amount(EItem::MMR), 1);
    EXPECT_EQ(GameService::UserData().serialLoseCount, losses);
    EXPECT_EQ(Managers::Data().Stage, 1);
    EXPECT_EQ(Prefs::GetInt("ZVmanDialog"), 0) << "a new game has begun";
}

TEST_F(BoardFlowTest, TheAngelLiftsTheBoardOnceAndTheStageWaits) {
    StartStage(6);
    GM& gm = GM::Inst();
    const auto* block = gm.Grid().Spawn(At(NormalBlock::Block, {0, 7}, 9999));
    Shoot(60);
    ASSERT_TRUE(StepUntil([&] { return gm.IsGameOver; }));
    const int line = gm.Line();
    ASSERT_TRUE(AwaitTurn());
    // The lost turn moves the block from row 7 to row 8, and the lift takes it up by five to row
    // 3. The line goes back by the same five, so the lifted rows and the count still match.
    EXPECT_EQ(block->Data.PosY, 3);
    EXPECT_EQ(gm.Line(), line - 5);
    EXPECT_FALSE(gm.CanUseEngel);
    const auto elements = gm.Grid().lElement().size();
    ASSERT_TRUE(PlayTurn(60));
    // The board has been moved back, so the rows of the following turn are already on it and no
    // new ones may come in.
    EXPECT_LE(gm.Grid().lElement().size(), elements);
    EXPECT_TRUE(BoardIsSound());
}

// The alarm sounds three times a second apart; a second check sounds its own as the first goes on, and the last block
// leaving the warning row silences the latest.
TEST_F(BoardFlowTest, TheDangerAlarmSoundsThreeTimesForEachCheckUntilTheRowIsFree) {
    int alarms = 0;
    const ScopedConnection listening = AudioMixer::Get().asked.Connect(
        [&](const std::string& clip, AudioGroup) { alarms += clip == "a_line_warning"; });
    StartStage(8);
    GM& gm = GM::Inst();
    gm.Grid().Clear();
    // With the board cleared first, this is the only block in the warning row, so destroying it is
    // what frees the row.
    auto* block = static_cast<Block*>(gm.Grid().Spawn(At(NormalBlock::Block, {3, 7}, 9999)));
    const auto shown = [] { return Scenes::Find("warning")->IsActive(); };

    gm.Warning().CheckpenultimateBlockCount();
    StepSeconds(0.5f);
    gm.Warning().CheckpenultimateBlockCount();
    StepSeconds(4);
    // Two checks half a second apart give three alarms each. The four seconds leave time for both
    // to finish.
    EXPECT_EQ(alarms, 6);
    EXPECT_TRUE(shown());

    gm.Warning().CheckpenultimateBlockCount();
    StepSeconds(0.5f);
    block->Destroy(false, false, true);
    StepSeconds(4);
    // The third check sounds at once, and the block is gone half a second later, before its second
    // alarm. That makes 6 + 1 = 7.
    EXPECT_EQ(alarms, 7);
    EXPECT_FALSE(shown());
}

TEST_F(BoardFlowTest, LasersAndBombsHitEachBlockInReachOnce) {
    StartRun({.Line = 5,
              .BallCount = 1,
              .SaveDatas = {At(SpecialBlock::Big, {2, 3}, 50), At(NormalBlock::Block, {5, 3}, 50),
                            At(NormalBlock::Block, {4, 5}, 50)}});
    const auto blocks = GM::Inst().Grid().All<Block>();
    const auto points = [&] { return std::vector{blocks[0]->HP(), blocks[1]->HP(), blocks[2]->HP()}; };
    BoardEffects& effects = GM::Inst().Effects();
    effects.LaserHelpItem(Define::PosAxis::Y, 3, {});
    // The laser runs along row 3. The big block has two cells in that row and still loses one
    // point, not two. The block in row 5 is untouched.
    EXPECT_EQ(points(), (std::vector{49, 49, 50}));
    effects.BoomItem({3, 4}, 1, 10);
    // Around (3, 4) a reach of one covers columns 2 to 4 and rows 3 to 5. The big block and the
    // block at (4, 5) lose ten points each, and the one in column 5 is out of reach.
    EXPECT_EQ(points(), (std::vector{39, 49, 40}));
    // Unlike the laser of the help item, this one destroys what it meets. Column 3 holds only the
    // right half of the big block, and that is enough to take all of it.
    effects.LaserItem(Define::PosAxis::X, 3);
    StepSeconds(0.5f);
    // The first pointer leads to a destroyed block by now, so the points are not read again and
    // only the remaining pointers are compared.
    EXPECT_EQ(GM::Inst().Grid().All<Block>(), (std::vector{blocks[1], blocks[2]}));
}

TEST_F(BoardFlowTest, RocketsTakeTheWeakestBlocksAndABlackHoleComesEveryThirdTurn) {
    StartStage(8);
    GM& gm = GM::Inst();
    gm.Grid().Clear();
    // With the last line at 0 no new rows come in, and the number of elements changes only through
    // the boosters.
    gm.MaxLine = 0;
    for (int x = 0; x < 5; ++x) gm.Grid().Spawn(At(NormalBlock::Block, {x, 1}, x < 2 ? 1 : 900));
    Managers::Data().Booster = {0, 2, 1};
    // Five blocks are on the board. The two rockets take the two with one point in the first turn,
    // the second turn takes none, and the black hole takes one in the third.
    for (const std::size_t left : {3u, 3u, 2u}) {
        gm.MoveComplete();
        ASSERT_TRUE(AwaitTurn());
        EXPECT_EQ(gm.Grid().lElement().size(), left);
    }
}

// The burst goes off just before the rocket strikes, and the rocket's damage lands on its arrival.
TEST_F(BoardFlowTest, ARocketsBurstComesJustBeforeItStrikes) {
    StartStage(8);
    GM& gm = GM::Inst();
    gm.Grid().Clear();
    gm.MaxLine = 0;
    auto& block = static_cast<Block&>(*gm.Grid().Spawn(At(NormalBlock::Block, {3, 1}, 900)));
    Managers::Data().Booster = {0, 1, 0};
    // Burst nodes are pooled and stay in the list when they are done, so only active ones count.
    const auto bursts = [] {
        return std::ranges::count_if(ObjectPooler::GetAllPools("FX_Rocket_Hit"),
                                     [](const Node* node) { return node->IsActive(); });
    };
    gm.MoveComplete();
    // Stops at the first frame with a burst, when the block must still have all its points. The
    // second wait then has to see the damage.
    ASSERT_TRUE(StepUntil([&] { return bursts() > 0; }));
    EXPECT_EQ(block.HP(), 900) << "the rocket is still on its way";
    ASSERT_TRUE(StepUntil([&] { return block.HP() < 900; }));
    StepSeconds(0.1f);
    EXPECT_GT(bursts(), 0) << "the burst lasts beyond the strike";
}

// A rocket that found nothing to strike tries again at the new row a tenth of a second after the row's wait, while
// the row is still coming down, and flies to where its block comes to rest.
TEST_F(BoardFlowTest, AMissedRocketTriesAgainSoonAfterTheNewRowAndMeetsItsBlockAtRest) {
    StartStage(40);
    GM& gm = GM::Inst();
    gm.Grid().Clear();
    gm.Grid().Spawn(At(NormalBlock::Block, {2, 1}, 1));
    // The first rocket takes the only block, and the second has nothing left.
    Managers::Data().Booster = {0, 2, 0};
    const auto flying = [] {
        return std::ranges::count_if(ObjectPooler::GetAllPools("Rocket"),
                                     [](const Node* node) { return node->IsActive(); });
    };
    // The all-clear brings in several rows; the rocket waits for the last.
    int line = gm.Line();
    double changed = 0;
    gm.MoveComplete();
    // Each change of line resets the time, so it ends up as that of the last row. The first rocket
    // is in the air before any line has changed and is passed over, because the time is still
    // zero.
    ASSERT_TRUE(StepUntil([&] {
        if (gm.Line() != line) {
            line = gm.Line();
            changed = Time::Scaled();
        }
        return changed > 0 && flying() > 0;
    }));
    // The tolerance allows for the time being read once a frame.
    EXPECT_NEAR(Time::Scaled() - changed, Define::RowDelay + 0.1, 0.035);
    EXPECT_TRUE(gm.IsBlockMoving) << "the row is still on its way";

    std::vector<Vec2> rests;
    // Worked out from the records, since the nodes are still moving. A block that covers more than
    // one cell is a big one and has its centre elsewhere.
    for (const Block* block : gm.Grid().All<Block>())
        rests.push_back(GetPosition(block->Data.Anchor(), block->Pos.size() > 1));
    // Null while no burst is active, which is what the wait below goes by.
    const auto burst = [] {
        const auto& bursts = ObjectPooler::GetAllPools("FX_Rocket_Hit");
        const auto active = std::ranges::find_if(bursts, &Node::IsActive);
        return active == bursts.end() ? nullptr : *active;
    };
    ASSERT_TRUE(StepUntil([&] { return burst() != nullptr; }));
    EXPECT_TRUE(std::ranges::any_of(rests, [&](Vec2 rest) { return Distance(burst()->WorldPosition(), rest) < 1; }))
        << "the burst is where a block rests";
    ASSERT_TRUE(AwaitTurn());
}

/// Takes the result of a won game in place of the popups.
struct ResultCatcher : IGameResultProcessor {
    std::optional<GameResultData> result;

    // Finishes at once, so the game goes on to the lobby without waiting for a popup to be closed.
    Task<> GameClear(GameResultData cleared) override {
        result = cleared;
        co_return;
    }
    Task<> SendGameResult(GameResultData) override { co_return; }
    std::vector<ItemData> GetLostItem(std::vector<ItemData> items, int) const override { return items; }
    Task<bool> GameGiveUp(std::vector<ItemData>, std::string, int) override { co_return true; }
};

/// A clear popup that stays until it is closed.
struct HeldClear : IResultScreens {
    // Nothing here completes it, so the clear popup stays open for the rest of the test.
    Completion<> closed;
    bool shown = false;

    Task<> ShowClear(GameResultData) override {
        // Set before the wait, as a test has to see the popup open while the call is still
        // suspended.
        shown = true;
        co_await closed.Wait();
    }
    Task<GameOverResult> OfferContinue(std::vector<ItemData>, GameFailType) override { co_return {}; }
    Task<bool> OfferRetry() override { co_return false; }
    Task<> ShowDailyChallengeClear(GameResultData) override { co_return; }
    Task<bool> AskDailyChallengeGiveUp(std::string) override { co_return false; }
    Task<> ShowPause(std::function<Task<bool>()>) override { co_return; }
    Task<> OfferItem(int) override { co_return; }
};

// A player who closes the game on the advertisement after a win keeps the level won.
TEST_F(BoardFlowTest, AWinIsSavedBeforeTheAdvertisementThatComesOverItsPopup) {
    AdController::InitializeOnLoad();
    Brel::MaxMediation::InjectDependency();
    Managers::Ad().Init();
    StepSeconds(3);
    auto& screens = Service<IResultScreens>::Emplace<HeldClear>();
    GameService::Session().resultProcessor = std::make_shared<GameResultNormal>();
    // Puts the count at the full cycle, so that the end of this very game is due an advertisement.
    Prefs::SetInt("InterstitialCount", CommonStaticValue::GetValueInterstitialCycle());
    StartStage(40);
    // Stalled after the stage is loaded and before the win, so the advertisement opens but does
    // not end.
    Stall(Platform::Facility::AdDisplay);
    GM& gm = GM::Inst();
    RescueFromRow(0);
    // Makes the current line the last, so clearing the board wins the stage instead of bringing in
    // more rows.
    gm.MaxLine = gm.Line();
    gm.AllClear();
    // The advertisement never ends; the popup under it is open all the same.
    ASSERT_TRUE(StepUntil([&] { return screens.shown; }));
    StepSeconds(1);
    RestartAfterPowerCut();
    // Stage 40 was won, so the stored level is 41, though neither the popup nor the advertisement
    // has closed.
    EXPECT_EQ(GameService::UserData().stageLevel, 41);
}

// A player who closes the game on the advertisement after a stage lost or given up, and not played on, still has the
// loss counted and the golden aim spent.
TEST_F(BoardFlowTest, ALossNotPlayedOnIsCountedAndSavedBeforeTheAdvertisementThatFollows) {
    for (const bool givesUp : {false, true}) {
        SCOPED_TRACE(givesUp ? "given up" : "lost");
        AdController::InitializeOnLoad();
        Brel::MaxMediation::InjectDependency();
        Managers::Ad().Init();
        StepSeconds(3);
        Service<IResultScreens>::Emplace<HeldClear>();
        GameService::Session().resultProcessor = std::make_shared<GameResultNormal>();
        Prefs::SetInt("InterstitialCount", CommonStaticValue::GetValueInterstitialCycle());
        // Adds whatever is missing to two, or takes away what is over, so both rounds start with
        // the same amount. One spent then leaves one.
        ItemController::ChangeItem(ItemData(GoldenAim, 2 - ItemController::Amount(GoldenAim)));
        StartStage(40);
        const int losses = GameService::UserData().serialLoseCount;
        Stall(Platform::Facility::AdDisplay);
        if (givesUp) {
            // The task cannot end while the advertisement hangs, so it is let go and not awaited.
            GM::Inst().End().SendResultGameStop().Detach();
        } else {
            GM::Inst().Grid().Spawn(At(NormalBlock::Block, {0, 7}, 9999));
            Shoot(60);
        }
        // The advertisement never ends.
        ASSERT_TRUE(StepUntil([] { return Prefs::GetInt("ShowInterstitial") == 1; }, 30));
        StepSeconds(1);
        RestartAfterPowerCut();
        EXPECT_EQ(GameService::UserData().serialLoseCount, losses + 1);
        EXPECT_EQ(ItemController::Amount(GoldenAim), 1);
        // The stall and the flag would otherwise carry over: the second round would find the flag
        // already at 1 and stop its wait too early.
        Mend(Platform::Facility::AdDisplay);
        Prefs::SetInt("ShowInterstitial", 0);
    }
}

TEST_F(BoardFlowTest, ADailyChallengeScoresItsBlocksAndItsTimeWithoutPauses) {
    const auto catcher = std::make_shared<ResultCatcher>();
    GameService::Session().resultProcessor = catcher;
    // Mode and processor have to be set before the stage starts, since the mode decides which
    // stage is built.
    GameService::Session().PlayGameMode = EGameMode::DailyChallenge;
    const double start = Time::Scaled();
    StartStage(8);
    {
        // The pause lasts for this block only. The 30 seconds inside it must not show up in the
        // clear time.
        const TimeStop pause;
        StepSeconds(30);
    }
    StepSeconds(4);
    GM& gm = GM::Inst();
    // Counted before the board is emptied, as these are the blocks that the score has to match.
    const auto blocks = std::ssize(gm.Grid().All<Block>());
    RescueFromRow(0);
    gm.MaxLine = gm.Line();
    gm.AllClear();
    const double played = Time::Scaled() - start;
    ASSERT_TRUE(StepUntil([&] { return catcher->result.has_value(); }));
    const auto& result = catcher->result;
    if (!result) FAIL() << "no result";
    EXPECT_EQ(result->score, blocks);
    // Scaled time stands still during the pause, so the expected value is about the four seconds
    // played and not 34.
    EXPECT_NEAR(result->clearTime, played, 1);
    EXPECT_EQ(result->starCount, 2);
    EXPECT_EQ(Managers::Data().Stage, 21) << "the board is the day's, not the player's";
}

// Who counts as a newcomer, and so meets no special block in the first three rows, follows the player's level, not
// the stage on the board: in a daily challenge the day's stage is the same for everyone.
TEST_F(BoardFlowTest, ANewcomersFirstRowsHoldNoSpecialBlockWhateverTheDaysStage) {
    const int newcomerLevel = CommonValue(CommonKey::NEWBIECARE_SPECIALBLOCK_NOTSTART);
    // The special blocks of the first three rows, over days whose stages lie on both sides of that level.
    const auto opening = [&](EGameMode mode, int level) {
        int specials = 0;
        // The same days are used for every case, and each seeds the random numbers with its own
        // number, so two calls differ only in mode and level.
        for (const int day : {4, 9, 14, 19, 24}) {
            GameService::Session().PlayGameMode = mode;
            // The day picks the stage of the challenge, so it has to be set before the stage
            // starts.
            GameService::Session().ServerTime.emplace(DateTime(2025, 1, day));
            Random::Seed(static_cast<std::uint64_t>(day));
            StartStage(level);
            // The opening brings in the first three rows.
            specials +=
                static_cast<int>(std::ranges::count_if(GM::Inst().Grid().lElement(), [](const Element* element) {
                    return element->Data.BlockType == Define::BlockType::Special;
                }));
        }
        return specials;
    };
    struct Case {
        EGameMode mode;
        int level;
        bool newcomer;
    };
    // The level at the limit itself still counts as a newcomer's. Level 60 is far enough beyond it
    // to meet special blocks in both modes.
    for (const auto [mode, level, newcomer] :
         {Case{EGameMode::DailyChallenge, newcomerLevel - 1, true},
          Case{EGameMode::DailyChallenge, newcomerLevel, true}, Case{EGameMode::DailyChallenge, 60, false},
          Case{EGameMode::Main, newcomerLevel, true}, Case{EGameMode::Main, 60, false}}) {
        SCOPED_TRACE(Format("mode {0}, level {1}", static_cast<int>(mode), level));
        const int specials = opening(mode, level);
        if (newcomer)
            EXPECT_EQ(specials, 0);
        else
            EXPECT_GT(specials, 0);
    }
    // Days and seeds are the same on both sides, so the difference comes from the player's level
    // alone.
    EXPECT_LT(opening(EGameMode::DailyChallenge, 29), opening(EGameMode::DailyChallenge, 60));
}

// A win feeds the mascot its stars and gives it a line: the level won up to level 10, then the stage's difficulty;
// hard and challenge stages also raise the rating.
TEST_F(BoardFlowTest, AWinGivesTheMascotItsLineAndHardStagesRaiseTheRating) {
    const auto catcher = std::make_shared<ResultCatcher>();
    struct Case {
        int stage, line, rating;
    };
    // Stage 10 and 15 are hard, 20 a challenge; the others are plain.
    for (const auto [stage, line, rating] :
         {Case{8, 9, 0}, Case{10, 11, 2}, Case{12, 0, 0}, Case{15, -2, 2}, Case{20, -3, 3}}) {
        SCOPED_TRACE(stage);
        catcher->result.reset();
        GameService::Session().resultProcessor = catcher;
        StartStage(stage);
        // Amounts carry over from one stage to the next, so each round compares with what was
        // there before its own win.
        const std::int64_t ratingBefore = ItemController::Amount(EItem::MMR);
        const std::int64_t foodBefore = ItemController::Amount(EItem::BuddyPoint);
        GM& gm = GM::Inst();
        RescueFromRow(0);
        gm.MaxLine = gm.Line();
        gm.AllClear();
        ASSERT_TRUE(StepUntil([&] { return catcher->result.has_value(); }));
        // Stage 8 gives 8 + 1 = 9 and stage 10 gives 11. Later plain stages give 0, and a harder
        // one gives a negative number by its difficulty: -2 for 15, -3 for 20.
        EXPECT_EQ(Prefs::GetInt("ZVmanDialog"), line);
        EXPECT_EQ(ItemController::Amount(EItem::MMR) - ratingBefore, rating);
        EXPECT_EQ(ItemController::Amount(EItem::BuddyPoint) - foodBefore,
                  catcher->result.value_or(GameResultData{}).starCount);
        // The next stage must not start while this one is still leaving for the lobby.
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "LobbyScene"; }));
    }
}

TEST_F(BoardFlowTest, OnlyTheStrongestCollectionOfATypeThatIsSwitchedOnShapesARun) {
    // Start lines 10, 25 and 50; one and two free continues; double lines.
    Managers::Data().CollectionReward = {1, 2, 3, 31, 32, 100};
    Prefs::SetInt("Collection_Toggle_3", 0);
    LoadRun();
    ASSERT_TRUE(AwaitTurn());
    // One is left of each type: the start at 25, the two free continues and the double lines.
    EXPECT_EQ(GM::Inst().Buffs().All().size(), 3u);
    EXPECT_EQ(GM::Inst().Line(), 25);
    // Free continues are kept as a negative count, so two of them are -2. The one with a single
    // continue adds nothing.
    EXPECT_EQ(Managers::Data().ContinueCount, -2);
    ASSERT_TRUE(PlayTurn(60));
    // Double lines turn one turn into two: 25 + 2 = 27.
    EXPECT_EQ(GM::Inst().Line(), 27);
}

TEST_F(BoardFlowTest, AFreeContinueLightsItsIconAndTheLastGreysItForTheRestOfTheRun) {
    // Fetched on each call, because the restart below builds new icons and the old pointers end
    // with their board.
    const auto icon = [] {
        const auto& icons = GM::Inst().Buffs().All();
        EXPECT_EQ(icons.size(), 1u);
        return icons.at(0);
    };
    const auto lit = [&] { return icon()->GetNode().Find("highlight")->IsActive(); };
    const auto gray = [&] { return icon()->GetNode().Find("img")->Get<Image>().color == Color{0.5f, 0.5f, 0.5f, 1}; };

    Managers::Data().CollectionReward = {32};
    SaveData run = DoomedRun(20);
    run.ContinueCount = -2;
    StartRun(run);
    EXPECT_EQ(icon()->StringId, "Own_50");
    EXPECT_EQ(icon()->Level, 2);
    EXPECT_FALSE(lit() || gray());

    // Both continues light the icon, but only the second, which uses up the last one, greys it.
    for (const bool last : {false, true}) {
        Shoot(60);
        ASSERT_TRUE(StepUntil([] { return GM::Inst().IsGameOver; }));
        ASSERT_TRUE(AwaitTurn());
        EXPECT_TRUE(lit());
        EXPECT_EQ(gray(), last);
        // The continue has cleared the low rows, so a new block is needed there to lose the run
        // again.
        GM::Inst().Grid().Spawn(At(NormalBlock::Block, {0, 7}, 9999));
    }
    EXPECT_EQ(Managers::Data().ContinueCount, 0);
    EXPECT_FALSE(popups.result) << "both were free";

    StepSeconds(1);
    Restart();
    LoadRun();
    ASSERT_TRUE(AwaitTurn());
    // The count of 0 comes back with the snapshot, so the icon is grey from the start. The
    // highlight marks a continue just used and is not restored.
    EXPECT_TRUE(gray());
    EXPECT_FALSE(lit());
}

TEST(BoardCameraTest, FitsNarrowUsualAndWideScreens) {
    EXPECT_NEAR(CameraFit::For({1080, 2400}, false).size, 140.82f, 0.01f);
    EXPECT_EQ(CameraFit::For({1080, 1920}, false).topOffset, 90);
    EXPECT_EQ(CameraFit::For({1536, 2048}, false).height, 17);
    EXPECT_EQ(CameraFit::For({1536, 2048}, true).size, 110);
}

TEST(BoardUtilsTest, SpreadsWordsOverLines) {
    // The number is that of the lines. Five words over two lines go three and two, more lines than
    // words give each word its own without empty lines, and zero leaves the text as it is.
    EXPECT_EQ(Extension::InsertLineBreaks("a b c d e", 2), "a b c\nd e");
    EXPECT_EQ(Extension::InsertLineBreaks("a b c", 5), "a\nb\nc");
    EXPECT_EQ(Extension::InsertLineBreaks("word", 0), "word");
}

}  // namespace
}  // namespace Orvane
