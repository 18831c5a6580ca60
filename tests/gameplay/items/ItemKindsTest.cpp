/*
 * Taps the item slots of endless runs and checks which items stay armed, which clips are asked
 * for, and whether the ball count overlaps what is drawn around it. The fixture stocks the items,
 * starts a run and only then begins to record clips. The tests read the outcome back from the
 * scene's nodes rather than from the item models. The two layout tests start runs of their own,
 * one for each launch position, let time pass, and compare rectangles in world space.
 */
#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/bars/BottomBar.h"
#include "platform/Preferences.h"
#include "services/items/ItemModel.h"
#include "support/engine/Finger.h"
#include "support/gameplay/BoardTest.h"
#include "support/gameplay/ScriptedShellPopups.h"

namespace Orvane {
namespace {

using enum Define::ActionItem;

/// An endless run with every slot open and two of every item, and the sounds that it asks for.
class ItemKindsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Service<IShellPopups>::Provide(shell);
        for (const auto kind : {BouncePad, VerticalEraser, HorizontalEraser, InvincibleBall}) {
            // The key carries the enum's number, not its name, so renumbering the kinds changes
            // which preferences are written here.
            Prefs::SetInt(Format("First_ActionItem_{0}", static_cast<int>(kind)), 1);
            ItemModelFactory::CreateOrGet(Define::ItemIdOf(kind))->ItemValue.SetValue(2);
        }
        // The line comes from the balance value that unlocks the items, so the run keeps to that
        // threshold when the balance changes.
        SaveData run{.Line = BoardValue(Define::InfinityModeActionItem_UnlockLv), .BallCount = 3};
        for (const Cell cell : {Cell{1, 1}, {5, 3}})
            run.SaveDatas.push_back({.PosX = cell.x, .PosY = cell.y, .Hp = 500, .MaxHp = 500});
        StartRun(run);
        StepSeconds(0.5f);
        // Connected last, so that clips asked for while the run was starting are not in the counts
        // that the tests compare.
        sounds =
            AudioMixer::Get().asked.Connect([this](const std::string& clip, AudioGroup) { played.push_back(clip); });
    }

    // Slots are found by the enum's own names, so the nodes in the scene must be named after the
    // kinds. The results are dereferenced unchecked: a run must have been started first.
    static Node& Slot(Define::ActionItem kind) { return *Scenes::Find("itemSlots")->Find(EnumName(kind)); }
    static bool Armed(Define::ActionItem kind) { return Slot(kind).Find("Check")->IsActive(); }
    long Played(std::string_view clip) const { return std::ranges::count(played, clip); }

    ScriptedShellPopups shell;
    std::vector<std::string> played;
    // Declared after played and so destroyed before it, which keeps the handler from writing to a
    // vector that is gone.
    ScopedConnection sounds;
};

TEST_F(ItemKindsTest, TheArmedBallSoundsAtEveryRefreshOfTheSlots) {
    Finger::Tap(Slot(InvincibleBall));
    EXPECT_TRUE(Armed(InvincibleBall));
    EXPECT_EQ(Played("a_useitem_4_bigball"), 1);

    Finger::Tap(Slot(BouncePad));
    EXPECT_TRUE(Armed(BouncePad));
    EXPECT_EQ(Played("a_useitem_4_bigball"), 2) << "placing the pad refreshes every slot";

    // The ball goes off before the pad is tapped again, so any refresh caused by that tap finds it
    // disarmed. The other way round, the pad's refresh would still meet an armed ball and could
    // sound a third time.
    Finger::Tap(Slot(InvincibleBall));
    Finger::Tap(Slot(BouncePad));
    EXPECT_FALSE(Armed(InvincibleBall));
    EXPECT_EQ(Played("a_useitem_4_bigball"), 2) << "not once it is off";
}

TEST_F(ItemKindsTest, ItsLessonKeepsAnItemArmedUntilTheVolley) {
    // Each lesson number belongs to one item: 2 holds the pad and 5 the ball.
    const struct {
        Define::ActionItem kind;
        int lesson;
    } cases[] = {{BouncePad, 2}, {InvincibleBall, 5}};
    for (const auto& [kind, lesson] : cases) {
        Prefs::SetInt("itemTutorial", lesson);
        Finger::Tap(Slot(kind));
        // Without a lesson this second tap would disarm the item, as the tap after the lesson is
        // set to 0 does. Each case ends disarmed, so the next one starts from the same state.
        Finger::Tap(Slot(kind));
        EXPECT_TRUE(Armed(kind)) << EnumName(kind);

        Prefs::SetInt("itemTutorial", 0);
        Finger::Tap(Slot(kind));
        EXPECT_FALSE(Armed(kind)) << EnumName(kind);
    }
}

TEST_F(ItemKindsTest, ThePlacedPadKeepsClearOfTheBallCountWhereverTheLauncherStands) {
    // The pad lies half a column aside, so the count is always under one end of it.
    for (const float launchX : {-60.f, -20.f, 0.f, 4.f, 60.f}) {
        SaveData run{
            .Line = BoardValue(Define::InfinityModeActionItem_UnlockLv), .BallCount = 30, .FirstBallPosX = launchX};
        for (const Cell cell : {Cell{1, 1}, {5, 3}})
            run.SaveDatas.push_back({.PosX = cell.x, .PosY = cell.y, .Hp = 500, .MaxHp = 500});
        StartRun(run);
        StepSeconds(0.5f);
        Finger::Tap(Slot(BouncePad));
        StepSeconds(0.5f);
        // Stops here when no pad was placed, since the measurements below would then say nothing
        // about it.
        ASSERT_TRUE(GM::Inst().IsBouncePad) << launchX;

        const Node& count = GM::Inst().Balls().CountText().GetNode();
        // The text's bounds are local to its node; the node's transform brings them into world
        // space, where they can be compared with the pad.
        const Rect letters = count.WorldTransform().Bounds(count.Get<Text>().TextBounds());
        const auto& pad = Scenes::Find("bouncePad")->FindInChildren<SpriteRenderer>()->GetNode();
        const Vec2 size = pad.Get<SpriteRenderer>().sprite.WorldSize();
        // The sprite's size is laid around its node's origin, half to each side, and then
        // transformed, so the node's place and scale both count.
        const Rect art = pad.WorldTransform().Bounds({-size / 2, size / 2});
        EXPECT_TRUE(letters.Intersection(art).IsEmpty())
            << "at " << launchX << " the count reaches " << letters.max.y << ", the pad down to " << art.min.y;
    }
}

TEST_F(ItemKindsTest, TheBallCountKeepsClearOfTheBarsAtEveryWindowShapeAndLaunchPoint) {
    // From the tallest window to the widest, and just past the shape that raises the camera; launch points at the
    // walls, over the second slot, in the middle and over the third slot.
    const Vec2 shapes[] = {{864, 1920}, {1080, 2400}, {1080, 1920}, {1080, 1500}, {936, 1248}};
    const float launchPoints[] = {-60, -20, 0, 18, 60};
    // The screen's size outlives a single run, so it is kept here and put back after the last
    // shape.
    const Vec2 screen = Screen::Size();
    for (const Vec2 shape : shapes) {
        // Set before the run starts, so that the run measured is one begun under this shape.
        Screen::SetSize(shape);
        for (const float launchX : launchPoints) {
            SCOPED_TRACE(Format("{0}x{1}, launcher at {2}", shape.x, shape.y, launchX));
            SaveData run{
                .Line = BoardValue(Define::InfinityModeActionItem_UnlockLv), .BallCount = 38, .FirstBallPosX = launchX};
            run.SaveDatas.push_back({.PosX = 3, .PosY = 1, .Hp = 500, .MaxHp = 500});
            StartRun(run);
            StepSeconds(0.5f);
            // The pad's check mark is the tallest thing on the bar.
            Finger::Tap(Slot(BouncePad));
            StepSeconds(0.5f);
            ASSERT_TRUE(Armed(BouncePad));

            const Node& count = GM::Inst().Balls().CountText().GetNode();
            const Rect letters = count.WorldTransform().Bounds(count.Get<Text>().TextBounds());
            for (const Graphic* graphic : Scenes::FindComponent<BottomBar>()->GetNode().FindAllInChildren<Graphic>()) {
                const Node& node = graphic->GetNode();
                // Graphics that draw nothing, being inactive, disabled or fully transparent, may
                // overlap the count without harm.
                if (!node.IsActiveInHierarchy() || !graphic->IsEnabled() || graphic->color.a <= 0) continue;
                const Rect art = node.WorldRect();
                EXPECT_TRUE(letters.Intersection(art).IsEmpty())
                    << node.Path() << " reaches up to " << art.max.y << ", the count down to " << letters.min.y;
            }
        }
    }
    Screen::SetSize(screen);
}

}  // namespace
}  // namespace Orvane
