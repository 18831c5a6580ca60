/*
 * Exercises the popup manager and the binding of UI parts by name. The popup tests go through
 * Managers::UI(), whose sorting order and kept popups carry over from one showing to the next
 * until ResetScene. The binding test builds its own small canvas, ties enum names to its nodes and
 * counts the calls that a tap brings.
 */
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "gameplay/classic/UIManager.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "support/engine/Finger.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

enum class Parts { Missing, Present };
ORVANE_ENUM(Parts, Missing, Present)

struct Counter : UI_Base {
    int count = 0;
    void Count() { ++count; }
};

using ClassicUITest = PlayerTest;

TEST_F(ClassicUITest, APopupIsMadeOnceAndEachShowingGoesOnTop) {
    UIManager& ui = Managers::UI();
    PausePopup& pause = ui.ShowPopupUI<PausePopup>();
    EXPECT_EQ(pause.GetNode().Get<Canvas>().sortingOrder, 10);
    EXPECT_EQ(&ui.ShowPopupUI<PausePopup>(), &pause);
    EXPECT_EQ(pause.GetNode().Get<Canvas>().sortingOrder, 11);

    StepSeconds(0.5f);
    Finger::Tap(*Scenes::Find("@UI_Root")->Find("continueBtn"));
    EXPECT_FALSE(pause.GetNode().IsActive());
    // Closing what is already hidden lowers the order all the same.
    ui.ClosePopupUI("PausePopup");
    // The two showings took 10 and 11; the tap and the call by name give one back each, so this
    // showing gets 10 again.
    EXPECT_EQ(ui.ShowPopupUI<PausePopup>().GetNode().Get<Canvas>().sortingOrder, 10);
    ui.ResetScene();
    // After the reset the kept popup is forgotten and another is made.
    EXPECT_NE(&ui.ShowPopupUI<PausePopup>(), &pause);
}

TEST_F(ClassicUITest, ThePausePopupShowsTheVolumesAndIsSetUpOnce) {
    Prefs::SetFloat("BgmVolume", 0.5f);
    // The popup takes both volumes when it is set up, so they are stored first: 0.5 shows the On
    // picture, 0 the Off one.
    Prefs::SetFloat("EffectVolume", 0);
    PausePopup& pause = Managers::UI().ShowPopupUI<PausePopup>();
    const Node& popup = pause.GetNode();
    EXPECT_TRUE(popup.Find("musicOn")->IsActive());
    EXPECT_FALSE(popup.Find("musicOff")->IsActive());
    EXPECT_FALSE(popup.Find("effectsOn")->IsActive());
    EXPECT_TRUE(popup.Find("effectsOff")->IsActive());
    EXPECT_EQ(popup.Find("textTitle")->Get<Text>().GetText(), "일시정지");
    // ShowPopupUI has already done the setup, so a further Init reports false.
    EXPECT_FALSE(pause.Init());
}

TEST_F(ClassicUITest, PartsAreBoundByNameAndAnActionOnceAnEvent) {
    Node& root = Template::Parse(R"(<Canvas><Node name="Group">
        <Text name="Missing" raycastTarget="false"/><Text name="Present" raycastTarget="false"/></Node>
        <Image name="Present" size="300 300"/></Canvas>)")
                     .Instantiate();
    Counter& counter = root.Add<Counter>();
    counter.Bind<Node, Parts>();
    EXPECT_EQ(counter.Get<Node>(Parts::Missing), root.Find("Group/Missing"));
    // First in the order of the hierarchy, not the nearest.
    EXPECT_EQ(counter.Get<Node>(Parts::Present), root.Find("Group/Present"));
    EXPECT_FALSE(WasLogged("Failed to bind("));

    // A part of that name without the component is no part: the first that has one is bound.
    counter.Bind<Image, Parts>();
    counter.Bind<Text, Parts>();
    // The part that failed stays null, and the one after it is bound all the same.
    EXPECT_EQ(counter.Get<Image>(Parts::Missing), nullptr);
    EXPECT_TRUE(WasLogged("Failed to bind(Missing)"));
    EXPECT_FALSE(WasLogged("Failed to bind(Present)"));
    EXPECT_EQ(&counter.Get<Text>(Parts::Present)->GetNode(), root.Find("Group/Present"));
    // The Image sits directly under the root, which tells it from the Text called Present inside
    // Group.
    const Node& image = *counter.Get<Image>(Parts::Present)->GetNode().Parent();
    EXPECT_EQ(&image, &root);

    Node& part = counter.Get<Image>(Parts::Present)->GetNode();
    // Click is bound twice and PointerUp once. A single tap raises both events, so Count runs 1 +
    // 1 = 2 times, not 3.
    for (const auto event : {Define::UIEvent::Click, Define::UIEvent::Click, Define::UIEvent::PointerUp})
        UI_Base::BindEvent(part, &counter, &Counter::Count, event);
    StepFrames();
    Finger::Tap(part);
    EXPECT_EQ(counter.count, 2);
}

}  // namespace
}  // namespace Orvane
