/*
 * Plays small state machines written as XML and checks what they do to live nodes. The fixture
 * writes one definition, poses the chest and then adds the Animator, which begins in the first
 * state, Idle; events land in a shared list in the order raised. Tests advance by frames of 1/60
 * s, so 15 frames are 0.25 s. Position keys are added to the rest pose and scale keys multiply it.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Animator.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        WriteAsset("animations/chest.xml", R"(<animator>
            <state name="Idle" loop="true" y="0:0 0.5:30 1:0"><event name="peak" at="0.5"/></state>
            <state name="Open" trigger="Tap" scale="0:1 0.5:0.5">
                <track node="Lid" rotation="0:0 0.5:90:InQuad" active="0:true 0.4:false"/>
                <event name="burst" at="0.25"/>
            </state>
            <state name="Hop" next="Idle" x="0:0 0.5:10"/>
            <state name="Vanish" active="0:true 0.1:false" scale="0:1 0.1:0"/>
        </animator>)");
        chest.SetLocalPosition({100, 200});
        chest.SetScale(2);
        animator = chest.Add<Animator>("chest");
        animator->EventRaised.Connect(&chest, [this](const std::string& name) { events.push_back(name); });
    }

    Node& chest = Node::Create("Chest");
    Node& lid = Node::Create("Lid", &chest);
    Handle<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, MovesFromTheRestPoseAndReturnsToIt) {
    StepFrames(15);
    EXPECT_NEAR(chest.LocalPosition().y, 215, 1e-3);
    // As a layout would.
    chest.SetLocalPosition({100, 500});
    // Frame 90 is 1.5 s, halfway through the second loop, so y is the new base of 500 plus 30; the
    // first base of 200 has been dropped.
    StepFrames(75);
    EXPECT_NEAR(chest.LocalPosition().y, 530, 1e-3);
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-4);

    animator->SetTrigger("Nobody's");
    animator->SetTrigger("Tap");
    EXPECT_EQ(chest.LocalPosition().y, 500);
    // A quarter second is half of the 0.5 s turn, and InQuad squares that half: 0.25 of 90 is
    // 22.5.
    StepFrames(15);
    EXPECT_NEAR(lid.Rotation(), 22.5f, 1e-3);
    StepFrames(60);
    EXPECT_EQ(chest.Scale(), (Vec2{1, 1}));
    EXPECT_FALSE(lid.IsActive());
    EXPECT_THAT(events, testing::ElementsAre("peak", "peak", "burst"));

    // Deactivating puts the rest pose back at once, and reactivating starts again in Idle instead
    // of resuming Open.
    chest.SetActive(false);
    EXPECT_EQ(chest.Scale(), (Vec2{2, 2}));
    chest.SetActive(true);
    EXPECT_TRUE(lid.IsActive());
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AStateCanBeCuedAtItsEndAndKeptWhenDisabled) {
    chest.SetActive(false);
    // Starting at the normalized end skips the event at 0.25 without raising it. Disabling the
    // component, unlike deactivating the node, leaves the pose in place.
    animator->Play("Open", 1);
    chest.SetActive(true);
    StepFrames(2);
    animator->SetEnabled(false);
    EXPECT_EQ(lid.Rotation(), 90);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(AnimatorTest, AStateMaySwitchItsOwnNodeOff) {
    animator->Play("Vanish");
    // Seven frames are about 0.117 s, just past the key at 0.1 that switches the node off.
    // Resuming Vanish would switch it off again, so the later check also proves the return to
    // Idle.
    StepFrames(7);
    EXPECT_FALSE(chest.IsActive());
    chest.SetActive(true);
    StepFrames(7);
    EXPECT_TRUE(chest.IsActive());
    EXPECT_EQ(chest.Scale(), (Vec2{2, 2}));
}

TEST_F(AnimatorTest, LooksAreAnimatedAndRestored) {
    for (const std::string name : {"lamp_off", "lamp_on"})
        WriteAsset("art/test/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    WriteAsset("animations/lamp.xml", R"(<animator><state name="Light" alpha="0:0 1:1">
        <track node="Bulb" color="0:#000000 1:#ff0000" alpha="0.25" fill="0:0 2:1" sprite="0:lamp_off 0.4:lamp_on"/>
    </state></animator>)");
    Node& lamp = Node::Create("Lamp");
    const Image& bulb = Node::Create("Bulb", &lamp).Add<Image>();
    // The first pose is applied as the component is added, before a frame has run. At 0.5 s the
    // fill, keyed over 2 s, is at a quarter, while the sprite has switched outright at 0.4.
    auto& light = lamp.Add<Animator>("lamp");
    EXPECT_EQ(bulb.sprite.Name(), "lamp_off");
    StepFrames(30);
    EXPECT_NEAR(lamp.Get<CanvasGroup>().alpha, 0.5f, 1e-4);
    EXPECT_NEAR(bulb.color.r, 0.5f, 1e-4);
    EXPECT_EQ(bulb.color.a, 0.25f);
    EXPECT_NEAR(bulb.fillAmount, 0.25f, 1e-4);
    EXPECT_EQ(bulb.sprite.Name(), "lamp_on");
    light.Stop();
    EXPECT_EQ(bulb.color, Color{});
    EXPECT_FALSE(bulb.sprite);
}

TEST_F(AnimatorTest, WaitingTellsAnEndFromAnInterruption) {
    EXPECT_TRUE(Await(animator->WaitForEnd()));
    // Idle loops, so its wait ends after one round of 1 s; the slack covers about two frames.
    EXPECT_NEAR(Time::Scaled(), 1, 0.04);

    animator->Play("Hop");
    EXPECT_TRUE(Await(animator->WaitForEnd()));
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // Destroying the chest must come last, because the animator that a further round would use
    // goes with it.
    const std::function<void()> interruptions[] = {[&] { animator->Play("Idle"); }, [&] { chest.Destroy(); }};
    for (const auto& interrupt : interruptions) {
        animator->Play("Open");
        auto wait = animator->WaitForEnd();
        StepFrames(5);
        interrupt();
        StepFrames();
        EXPECT_FALSE(wait.Result());
    }
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorRunsWhileTimeIsStopped) {
    const TimeStop paused;
    StepFrames(30);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    // The clip starts from 0 here: frames that passed while it stood still are not made up for.
    animator->unscaled = true;
    StepFrames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, MistakesNameTheFileAndTheCulprit) {
    const std::pair<std::string, std::string> cases[] = {{R"(x="0:0 1:far")", "far"},
                                                         {R"(x="1:0 0:1")", "back in time"},
                                                         {R"(x="0:0 1:1:Wobbly")", "Wobbly"},
                                                         {R"(sclae="0:0 1:1")", "sclae"},
                                                         {R"(next="Nowhere")", "Nowhere"}};
    for (const auto& [attribute, culprit] : cases) {
        WriteAsset("animations/bad.xml", "<animator><state name='A' " + attribute + "/></animator>");
        EXPECT_THAT([] { Animation::Load("bad"); }, testing::ThrowsMessage<AssetError>(AllOf(
                                                        testing::HasSubstr("bad.xml"), testing::HasSubstr(culprit))));
    }
    animator->Play("Missing");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Missing")));
}

TEST_F(AnimatorTest, EveryShippedAnimationLoads) {
    for (const std::string& file : Assets::List("animations", ".xml")) {
        // Load takes a name without folder or extension, so animations/a/b.xml becomes a/b.
        const auto name = std::filesystem::path(file).lexically_relative("animations").replace_extension();
        EXPECT_NO_THROW(Animation::Load(name)) << file;
    }
}

}  // namespace
}  // namespace Orvane
