/*
 * Checks easing curves, text revealed bit by bit, and tweens that move node values over time. The
 * curve and typewriter tests call plain calculations; the others mostly build tweens on one shared
 * node, step frames of 1/60 s and compare the value with the time passed. Callbacks append marks
 * to a shared string, so its text shows which ones ran and in what order.
 */
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Typewriter.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

// InExpo at 0 needs its own case: the plain formula gives 2 to the power of -10, about 0.001, far
// beyond the tolerance.
TEST(Ease, FollowsTheUsualCurves) {
    const struct {
        Ease ease;
        float x, value;
    } cases[] = {{Ease::OutQuad, 0.25f, 0.4375f},
                 {Ease::InOutQuart, 0.75f, 0.96875f},
                 {Ease::InCirc, 0.6f, 0.2f},
                 {Ease::OutBack, 0.5f, 1.0876975f},
                 {Ease::InOutBack, 0.25f, -0.0996818f},
                 {Ease::OutElastic, 0.1f, 1.25f},
                 {Ease::InOutElastic, 0.4f, -0.1174616f},
                 {Ease::OutBounce, 0.5f, 0.765625f},
                 {Ease::InOutExpo, 0.25f, 0.015625f},
                 {Ease::InExpo, 0, 0}};
    for (const auto& [ease, x, value] : cases) EXPECT_NEAR(Evaluate(ease, x), value, 1e-5) << EnumName(ease);
}

TEST(Typewriter, KeepsTagsAndCharactersWhole) {
    // The last < opens no tag and counts as a character, which makes four with a, 공 and !. Half of
    // them is two, and the colour tag open at that point is still closed.
    Typewriter typewriter("a<color=red>공!</color><");
    EXPECT_EQ(typewriter.At(0.5f), "a<color=red>공</color>");
    EXPECT_EQ(typewriter.At(1), "a<color=red>공!</color><");
    EXPECT_EQ(Typewriter("abcd", "·").At(0.25f), "a···");
}

class TweenTest : public EngineTest {
protected:
    Tween SlideTo(float x, float seconds) { return Tweens::MoveLocalX(node, x, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Node& node = Node::Create("node");
    std::string notes;
};

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueOfThatMomentAndEndsExactly) {
    const Tween tween = SlideTo(0.7f, 0.5f).SetDelay(0.25f).OnComplete(Note('c')).OnKill(Note('k'));
    StepFrames(10);
    node.SetLocalPosition({100.7f, 3});
    // Frame 30 is 0.25 s into the slide, whose start of 100.7 was read when the delay ended:
    // halfway to 0.7 is 50.7.
    StepFrames(20);
    EXPECT_NEAR(X(), 50.7f, 1e-3);
    StepFrames(14);
    EXPECT_TRUE(tween.IsPlaying());
    StepFrames();
    EXPECT_EQ(node.LocalPosition(), (Vec2{0.7f, 3}));
    tween.Kill();
    EXPECT_EQ(notes, "c");
    EXPECT_TRUE(Await(tween.Finished()));
}

TEST_F(TweenTest, LoopsYoYosPausesAndKeepsToItsClock) {
    const Tween wobble = Tweens::Rotate(node, -10, 0.1f).YoYo(2);
    SlideTo(60, 1).Loop().Unscaled();
    StepFrames(6);
    EXPECT_NEAR(node.Rotation(), -10, 1e-3);
    {
        const TimeStop paused;
        StepFrames(69);
    }
    // 75 frames are 1.25 s, a quarter into the second loop: 15 of 60. The rotation, on scaled
    // time, has stood still meanwhile.
    EXPECT_NEAR(X(), 15, 1e-3);
    wobble.Pause();
    StepFrames(30);
    EXPECT_NEAR(node.Rotation(), -10, 1e-3);
    wobble.Resume();
    StepFrames(6);
    EXPECT_EQ(node.Rotation(), 0);
    EXPECT_FALSE(wobble.IsActive());
}

TEST_F(TweenTest, AWaiterResumesHoweverTheTweenEnds) {
    const auto waitFor = [](const Tween& tween) { return tween.Finished(); };
    Node& other = Node::Create("other");
    auto killed = waitFor(SlideTo(1, 1).OnComplete(Note('c')).OnKill(Note('k')));
    auto orphaned = waitFor(Tweens::Scale(other, 2, 1).OnKill(Note('o')));
    StepFrames();
    Tweens::Kill(node);
    EXPECT_FALSE(killed.Result());
    EXPECT_TRUE(Tweens::IsTweening(other));

    auto disowned = waitFor(SlideTo(1, 1).OwnedBy(other).OnKill(Note('d')));
    other.Destroy();
    StepFrames();
    EXPECT_FALSE(orphaned.Result());
    EXPECT_FALSE(disowned.Result());
    // Kill runs OnKill, but losing the target or the owner does not, so neither o nor d appears.
    EXPECT_EQ(notes, "k");

    auto failed = waitFor(Tweens::Value(node, 0, 1, 1, [](float) { throw std::runtime_error("broken"); }));
    // The tween ends at the setter's first exception, so three frames leave a single fault.
    StepFrames(3);
    EXPECT_FALSE(failed.Result());
    EXPECT_EQ(TakeFaults().size(), 1u);
}

Task<> SlideThereAndBack(Handle<Node> node) {
    if (co_await Tweens::MoveLocalX(*node, 10, 0.1f)) co_await Tweens::MoveLocalX(*node, -5, 0.1f);
}

TEST_F(TweenTest, CanBeAwaited) {
    Await(SlideThereAndBack(node));
    EXPECT_EQ(X(), -5);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderOnEveryLoop) {
    Tweens::Sequence(node)
        .AppendCallback(Note('a'))
        .Append(SlideTo(10, 0.5f).OnComplete(Note('b')))
        .AppendInterval(0.5f)
        .Append(SlideTo(30, 0.5f))
        .Join(Tweens::Scale(node, 3, 1).SetEase(Ease::Linear))
        .InsertCallback(1.75f, Note('c'))
        .Loop(2)
        .OnComplete(Note('!'));
    for (int loop = 0; loop < 2; ++loop) {
        StepFrames(15);
        EXPECT_NEAR(X(), 5, 1e-3);
        EXPECT_EQ(node.Scale().x, 1);
        // At 1.25 s the second slide is halfway from 10 to 30, and the joined scale, which starts
        // with it at 1 s, is a quarter of the way from 1 to 3. A loop lasts 2 s, or 120 frames.
        StepFrames(60);
        EXPECT_NEAR(X(), 20, 1e-3);
        EXPECT_NEAR(node.Scale().x, 1.5f, 1e-3);
        StepFrames(45);
    }
    EXPECT_EQ(notes, "abcabc!");
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, ASequenceCanBeCompletedOrKilledFromWithin) {
    Tweens::Sequence(node).Append(SlideTo(10, 1)).AppendCallback(Note('a')).Append(SlideTo(20, 1)).Complete();
    EXPECT_EQ(X(), 20);

    // The first callback kills the sequence that is running it, so neither b, due at the same
    // moment, nor the slide follows.
    Tweens::Sequence(node).AppendCallback([&] { Tweens::Kill(node); }).AppendCallback(Note('b')).Append(SlideTo(0, 1));
    StepFrames(5);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, APlayerTurnsBackFromWhereItStands) {
    auto& press = Template::Parse(R"(<TweenPlayer to="0.5" duration="0.5" ease="Linear"/>)").Instantiate<TweenPlayer>();
    Node& button = press.GetNode();
    button.SetScale({-2, 2});
    press.PlayForward();
    StepFrames(15);
    EXPECT_NEAR(button.Scale().x, -1.5f, 1e-3);
    press.PlayReverse();
    // Half the way out takes half the duration back, 15 frames; a restart from the far end would
    // need 30.
    StepFrames(16);
    EXPECT_EQ(button.Scale(), (Vec2{-2, 2}));
    EXPECT_FALSE(press.IsPlaying());
}

}  // namespace
}  // namespace Orvane
