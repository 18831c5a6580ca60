/*
 * Plays stages and hand-made saved runs on the board and checks the teaching laid over them:
 * lessons that hold the play, cards that introduce new block kinds, and the aiming hint. Lessons
 * open some seconds after LoadStage and are followed through the IsTutorial flag of GM. Cards come
 * with StartRun and depend on a preference key per kind, so those tests delete the keys before the
 * run starts.
 */
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Pointer.h"
#include "gameplay/elements/Block.h"
#include "gameplay/tutorial/TutorialBubble.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "support/engine/Finger.h"
#include "support/gameplay/BoardTest.h"

namespace Orvane {
namespace {

using Define::SpecialBlock;

class TutorialTest : public BoardTest {
protected:
    // The stage goes into the user data before the load, as the load call itself names only the
    // scene. The lesson is not up yet on return: callers step 4 seconds first.
    static void LoadStage(int stage) {
        GameService::UserData().stageLevel = stage;
        Await(Scenes::LoadAsync(SceneIndex::Game));
    }
};

TEST_F(TutorialTest, ALessonHoldsThePlayUntilItIsTapped) {
    LoadStage(44);
    StepSeconds(4);
    EXPECT_TRUE(GM::Inst().IsTutorial);
    EXPECT_EQ(Scenes::Find("tutorial")->Find("frames")->ChildCount(), 2) << "the lock and its key";
    Finger::Tap(*Scenes::Find("bgBtn"));
    EXPECT_FALSE(GM::Inst().IsTutorial);
    // The tap that closes the lesson must not also count as a shot.
    EXPECT_FALSE(GM::Inst().IsFiring());
}

TEST_F(TutorialTest, TheItemLessonsSlotUsesItsItemOnlyOnATapAndALongPressOnlyMovesItOn) {
    const struct {
        const char* what;
        int frames;
        bool slidesOff, used, movesOn;
    } cases[] = {
        {"a tap", 4, false, true, true},
        {"a tap that slides off", 4, true, false, false},
        {"a long press", 20, false, false, true},
    };
    // The stage is loaded afresh for each case, since two of the three end the lesson. The item
    // count is read anew too, because the tap spends one.
    for (const auto& each : cases) {
        LoadStage(11);  // The vertical eraser's lesson.
        StepSeconds(4);
        ASSERT_TRUE(GM::Inst().IsTutorial) << each.what;
        const Node& copy = Scenes::Find("lessonSlot")->Child(0);
        const Vec2 slot = Finger::At(copy);
        // Twice the slot's own height is enough to leave it from any point inside, whatever the
        // screen size.
        const Vec2 off = slot - Vec2{0, Pointer::ScreenRectOf(copy).Height() * 2};
        const std::int64_t held = ItemModelFactory::CreateOrGet(2002)->Amount();
        Finger::Press(slot);
        Finger::MoveTo(each.slidesOff ? off : slot, each.frames);
        Finger::Release();
        EXPECT_EQ(ItemModelFactory::CreateOrGet(2002)->Amount(), each.used ? held - 1 : held) << each.what;
        EXPECT_EQ(GM::Inst().IsTutorial, !each.movesOn) << each.what;
    }
}

TEST_F(TutorialTest, ALessonWithoutItsBlockCloses) {
    LoadStage(51);
    // Set between the load and the opening of the lesson, which then finds no block to teach with.
    // No tap follows, so the lesson has to give the play back by itself. The logged Korean text
    // says that there is no tutorial block.
    GM::Inst().MaxLine = 0;
    StepSeconds(4);
    EXPECT_FALSE(GM::Inst().IsTutorial);
    EXPECT_TRUE(WasLogged("튜토리얼 블록이 없어요"));
}

TEST_F(TutorialTest, NewKindsAreIntroducedOnceAndInTurn) {
    Prefs::DeleteKey("Ice");
    Prefs::DeleteKey("LockKey");
    const SaveData run{.Line = 9,
                       .BallCount = 1,
                       .SaveDatas = {At(SpecialBlock::Ice, {0, 1}, 5), At(SpecialBlock::Ice, {1, 1}, 5),
                                     At(SpecialBlock::LockKey, {2, 1}, 5, 8), At(SpecialBlock::Key, {3, 1}, 5, 8)}};
    // Four blocks make two cards: the two Ice blocks share one, and the Key adds none beside its
    // LockKey. Both cards exist from the start, the second inactive until the first is closed and
    // removed, which makes it child 0.
    StartRun(run);
    const Node& cards = Scenes::FindComponent<TutorialBubble>()->GetNode();
    ASSERT_EQ(cards.ChildCount(), 2);
    EXPECT_FALSE(cards.Child(1).IsActive());
    Finger::Tap(*cards.Child(0).Find("btnClose"));
    StepSeconds(0.5f);
    ASSERT_EQ(cards.ChildCount(), 1);
    EXPECT_TRUE(cards.Child(0).IsActive());

    // The keys are not deleted again, so the same run brings no card, not even for the second
    // kind, whose card was shown but never closed.
    StartRun(run);
    EXPECT_EQ(Scenes::FindComponent<TutorialBubble>()->GetNode().ChildCount(), 0);
}

TEST_F(TutorialTest, ACardThatWaitedShowsItsBlockAsItIsThen) {
    Prefs::DeleteKey("Ice");
    Prefs::DeleteKey("Rush");
    StartRun({.Line = 9,
              .BallCount = 1,
              .SaveDatas = {At(SpecialBlock::Ice, {0, 1}, 5), At(SpecialBlock::Rush, {1, 1}, 5)}});
    const Node& cards = Scenes::FindComponent<TutorialBubble>()->GetNode();
    ASSERT_EQ(cards.ChildCount(), 2);
    const auto number = [&] { return cards.Child(0).Find("trBlock")->FindAllInChildren<Text>().at(0)->GetText(); };
    auto& rush = *GM::Inst().Grid().All<Block>().at(1);
    // The Rush card was made while its block had 5 points and is still waiting. 5 - 2 = 3, so a
    // number fixed at creation would show as 5 below.
    rush.Damage(2, {0, -1}, nullptr);
    Finger::Tap(*cards.Child(0).Find("btnClose"));
    StepSeconds(0.5f);
    ASSERT_TRUE(cards.Child(0).IsActive());
    EXPECT_EQ(number(), "3");
}

TEST_F(TutorialTest, ACardShowsAllOfADoubleBlocksPointsWhileItCountsThemUp) {
    Prefs::DeleteKey("Double");
    ElementSaveData counting = At(SpecialBlock::Double, {0, 1}, 40);
    counting.MaxHp = Block::Fresh;  // As it enters: it counts its points up from half.
    StartRun({.Line = 9, .BallCount = 1, .SaveDatas = {counting}});
    // The count starts at 20, half of 40, so a card that copied the number on the block would show
    // too little.
    const Node& cards = Scenes::FindComponent<TutorialBubble>()->GetNode();
    ASSERT_EQ(cards.ChildCount(), 1);
    const auto numbers = cards.Child(0).Find("trBlock")->FindAllInChildren<Text>();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.front()->GetText(), "40");
}

TEST_F(TutorialTest, TheAimingHintSendsABallOfTheBoardsOwnSizeAlongItsLine) {
    StartRun({.Line = 1, .BallCount = 1, .SaveDatas = {At(Define::NormalBlock::Block, {5, 1}, 9)}});
    const Node& ball = *Scenes::Find("shootTutorial")->Find("ball");
    ASSERT_TRUE(StepUntil([&] { return ball.Get<Image>().color.a > 0.5f; }, 5));
    // Despite its name, BallHalfRadius serves as the whole radius here: twice its value is the
    // diameter.
    const float diameter = 2 * GM::Inst().BallHalfRadius;
    EXPECT_NEAR(ball.WorldRect().Width(), diameter, 0.1f);
    EXPECT_NEAR(ball.WorldRect().Height(), diameter, 0.1f);
}

}  // namespace
}  // namespace Orvane
