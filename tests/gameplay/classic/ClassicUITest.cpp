#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "gameplay/classic/UIManager.h"
#include "gameplay/shell/Managers.h"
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
    EXPECT_EQ(ui.ShowPopupUI<PausePopup>().GetNode().Get<Canvas>().sortingOrder, 10);
    ui.ResetScene();
    EXPECT_NE(&ui.ShowPopupUI<PausePopup>(), &pause);
}

TEST_F(ClassicUITest, PartsAreBoundByNameAndAnActionOnceAnEvent) {
    Node& root = Template::Parse(R"(<Canvas><Image name="Present" size="300 300"/></Canvas>)").Instantiate();
    Counter& counter = root.Add<Counter>();
    counter.Bind<Node, Parts>();
    EXPECT_EQ(counter.Get<Node>(Parts::Missing), nullptr);
    EXPECT_TRUE(WasLogged("Failed to bind(Missing)"));

    Node& part = *counter.Get<Node>(Parts::Present);
    for (const auto event : {Define::UIEvent::Click, Define::UIEvent::Click, Define::UIEvent::PointerUp})
        UI_Base::BindEvent(part, &counter, &Counter::Count, event);
    StepFrames();
    Finger::Tap(part);
    EXPECT_EQ(counter.count, 2);
}

}  // namespace
}  // namespace Orvane
