/*
 * Checks the life of nodes and components, and the markup, pieces, clones and scene loads that
 * make or replace them. Probe components write their life events into one shared trace, so a
 * single string shows the order across several nodes. Noted empties that trace, so each check
 * covers what happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using testing::HasSubstr;

struct Trace {
    std::string text;
};

/// What the probes have noted since the last call.
std::string Noted() {
    return std::exchange(Global<Trace>().text, {});
}

class LifeProbe : public Component {
public:
    int number = 0;
    Color tint;
    OptionalHandle<Node> partner;

    // The node goes inactive between the two waits, so the closing note appears only if the
    // coroutine outlives that.
    Task<> SwitchOff() {
        co_await NextFrame();
        SetNodeActive(false);
        co_await NextFrame();
        Note("resumed");
    }
    void Describe(Fields& fields) override;

private:
    void Note(const std::string& event) { Global<Trace>().text += GetNode().Name() + '.' + event + ' '; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
ORVANE_COMPONENT(LifeProbe, Component, number, tint, partner)

class NeedyProbe : public Component {
public:
    // Neither field is given as an attribute in the markup below: each is filled from children
    // bearing its name, and the vector gathers every such child. Without a fitting child for this
    // one, instantiation fails.
    Handle<LifeProbe> needed;
    std::vector<Handle<Node>> dot;
    void Describe(Fields& fields) override;
};
ORVANE_COMPONENT(NeedyProbe, Component, needed, dot)

using SceneTest = EngineTest;

TEST_F(SceneTest, ComponentsHearOfTheirLifeInOrder) {
    const Handle<Node> root = Template::Parse(R"(
        <LifeProbe name="a"><LifeProbe name="b"/><LifeProbe name="off" active="false"/></LifeProbe>)")
                                  .Instantiate();
    // Children come before their parent in both rounds, and creation is finished for the whole
    // tree before enabling begins. The inactive node is created but not enabled.
    EXPECT_EQ(Noted(), "b.create off.create a.create b.enable a.enable ");
    StepFrames();
    EXPECT_EQ(Noted(), "b.start a.start b.update a.update ");

    root->Destroy();
    // Destroy disables at once but puts off destruction to the next frame. Until then the handle
    // tests false and Find misses the node, yet it can still be read through the handle. The node
    // that was never enabled gets no disable.
    EXPECT_EQ(Noted(), "a.disable b.disable ");
    EXPECT_FALSE(root);
    EXPECT_EQ(Scenes::Find("b"), nullptr);
    EXPECT_EQ(root->Name(), "a");
    StepFrames();
    EXPECT_EQ(Noted(), "a.destroy b.destroy off.destroy ");
    EXPECT_THROW(root->Name(), MissingObjectError);
}

TEST_F(SceneTest, SwitchingOffStopsRoutinesButNotTasks) {
    auto& probe = Node::Create("a").Add<LifeProbe>();
    probe.StartRoutine(probe.SwitchOff());
    StepFrames(3);
    EXPECT_THAT(Noted(), testing::Not(HasSubstr("resumed")));

    probe.SetNodeActive(true);
    // The trace was emptied above, so a resumed found now was noted after the node was switched on
    // again.
    probe.RunTask(probe.SwitchOff());
    StepFrames(3);
    EXPECT_THAT(Noted(), HasSubstr("resumed"));
}

TEST_F(SceneTest, ACloneKeepsInnerReferencesInsideAndOuterOnesOutside) {
    Node& root = Template::Parse(R"(
        <Node>
          <Node name="outside"/>
          <NeedyProbe name="row">
            <LifeProbe name="needed" number="3" partner="outside"/><Node name="dot"/><Node name="dot"/>
          </NeedyProbe>
        </Node>)")
                     .Instantiate();
    // Changing the number from 3 to 4 shows that a clone copies current values and not those of
    // the template.
    root.Find("needed")->Get<LifeProbe>().number = 4;
    Node& copy = root.Find("row")->Clone(&root);

    const auto& needy = copy.Get<NeedyProbe>();
    EXPECT_EQ(needy.needed->GetNode().Parent(), &copy);
    EXPECT_EQ(needy.needed->number, 4);
    EXPECT_EQ(needy.needed->partner.Get(), root.Find("outside"));
    ASSERT_EQ(needy.dot.size(), 2u);
    // The copy's children are needed, dot and dot, so the second dot is child 2.
    EXPECT_EQ(needy.dot[1].Get(), &copy.Child(2));
}

TEST_F(SceneTest, AnchorsPlaceRectanglesAndReparentingCanKeepThem) {
    Node& root = Template::Parse(R"(
        <Node size="400 200" pos="10 0" scale="2">
          <Node name="bar" anchor="fill-top" size="0 50" pos="0 -10" margin="20 0"/>
          <Node name="corner" anchor="bottom-right" size="30 40"/>
        </Node>)")
                     .Instantiate();
    // The parent's right and bottom edges lie at 200 and -100, so the corner spans 170 to 200 and
    // -100 to -60. Doubling and adding 10 to x gives 350 to 410 and -200 to -120.
    EXPECT_EQ(root.Find("corner")->WorldRect(), (Rect{{350, -200}, {410, -120}}));
    Node& bar = *root.Find("bar");
    const Rect expected{{-350, 80}, {370, 180}};
    // The margin leaves -180 to 180 across, and the offset puts the top at 90 and the bottom at
    // 40, before the same scale and move.
    EXPECT_EQ(bar.WorldRect(), expected);
    bar.SetParent(root.Find("corner"), true);
    EXPECT_EQ(bar.WorldRect(), expected);
}

TEST_F(SceneTest, PiecesTakeParametersStylesAndChildren) {
    WriteAsset("pieces/test.xml", R"(<pieces>
        <color name="mint" value="#00ff00"/>
        <style name="minty" tint="mint/0.5" number="1"/>
        <piece name="Card" count="7" extra="">
          <LifeProbe number="{count}"><Node name="extra" if="{extra}"/><Node name="inside"><slot/></Node></LifeProbe>
        </piece></pieces>)");
    const auto& card =
        Template::Parse(R"(<Card count="9" size="5"><LifeProbe name="mine" style="minty" number="2"/></Card>)")
            .Instantiate<LifeProbe>();
    // The argument 9 replaces the default count of 7. Size is not a parameter of the piece, so it
    // goes to its root node, where one number serves both axes.
    EXPECT_EQ(card.number, 9);
    EXPECT_EQ(card.GetNode().Size(), (Vec2{5, 5}));
    EXPECT_EQ(card.GetNode().Find("extra"), nullptr);
    const auto& mine = card.GetNode().Find("inside/mine")->Get<LifeProbe>();
    // The element's own attribute wins over the style, which still supplies the tint.
    EXPECT_EQ(mine.number, 2);
    EXPECT_EQ(mine.tint, (Color{0, 1, 0, 0.5f}));
}

TEST_F(SceneTest, ABadTemplateNamesItsFaultAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node></Nod>", "bad.xml:2"},
        {"<Node>\n<Nonesuch/></Node>", "bad.xml:2: <Nonesuch>: there is no such component"},
        {R"(<LifeProbe numbr="1"/>)", "no field 'numbr'"},
        {R"(<LifeProbe number="many"/>)", "number: 'many' is not a number"},
        {R"(<Node anchor="middle"/>)", "'middle' is not an anchor"},
        {"<NeedyProbe><LifeProbe/></NeedyProbe>", "the field 'needed' of bad"},
        {R"(<NeedyProbe><Node name="needed"/></NeedyProbe>)", "no fitting component"},
        {R"(<Include path="bad"/>)", "contains itself"},
    };
    for (const auto& [xml, message] : cases) {
        WriteAsset("resources/bad.xml", xml);
        EXPECT_THAT([] { Template::Load("bad").Instantiate(); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(message)));
        EXPECT_TRUE(Scenes::Roots().empty());
        // An empty trace means that the fault was raised before a single probe was created.
        EXPECT_EQ(Noted(), "");
        // Every case reuses the same asset path, so the state is cleared by hand between them. The
        // framework calls TearDown once more at the end, so it must bear repeated calls.
        TearDown();
    }
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesWhatIsKept) {
    WriteAsset("resources/Scenes/Second.xml", "<Node/>");
    Scenes::SetList({"Missing", "Second"});
    const Handle<Node> old = Node::Create("old");
    // The kept node starts as a child of the old one, so keeping it must also save it from its
    // parent's destruction.
    const Handle<Node> kept = Node::Create("kept", old.Get());
    kept->KeepAcrossScenes();

    EXPECT_THROW(Await(Scenes::LoadAsync(0)), AssetError);
    // Load only asks for the change. The old node, which also outlived the failed load, stays
    // until the frame step.
    Scenes::Load(1);
    EXPECT_TRUE(old);
    StepFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

}  // namespace
}  // namespace Orvane
