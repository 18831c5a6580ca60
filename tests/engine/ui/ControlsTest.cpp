/*
 * Drives buttons, toggles, sliders, input fields and text links with a simulated finger and fed
 * text, on a canvas whose middle is at 540, 960. Show builds the controls, Finger presses, moves
 * and releases, and the checks read the controls' state or the recorded names of clicked buttons.
 * Positions in the markup are offsets from the middle, and where elements overlap the later one
 * lies on top.
 */
#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLinks.h"
#include "engine/ui/Toggle.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public InterfaceTest {
protected:
    ControlsTest() {
        _listening =
            Button::OnAnyClick().Connect([this](Button& button) { clicks.push_back(button.GetNode().Name()); });
    }

    static void Type(std::initializer_list<TextEvent> events) {
        for (const TextEvent& event : events) Input::FeedText(event);
        StepFrames();
    }

    std::vector<std::string> clicks;

private:
    // Declared after clicks so that it is destroyed first: no click can reach the list once that
    // is gone.
    ScopedConnection _listening;
};

TEST_F(ControlsTest, TheTopmostButtonGetsTheClickAndADisabledOneSwallowsIt) {
    Show(R"(<Button name="under" size="600"/>
            <Button name="over" size="200"><Image size="100"/></Button>
            <Button name="off" size="100" pos="200 0" interactable="false"/>
            <CanvasGroup interactable="false"><Button name="grouped" size="100" pos="-200 0"/></CanvasGroup>
            <Node size="50" pos="0 200"><with.Clip/><Button name="clipped" size="100" pos="150 0"/></Node>)");
    // The clipped button lies outside its 50-unit parent, so the tap there falls through to under;
    // off and grouped take their taps and do nothing with them.
    for (const char* name : {"over", "off", "grouped", "clipped"}) Finger::Tap(Named(name));
    EXPECT_THAT(clicks, ElementsAre("over", "under"));

    EXPECT_TRUE(Pointer::IsOverInterface());
    Finger::Tap(Vec2{5, 5});
    EXPECT_FALSE(Pointer::IsOverInterface());
}

TEST_F(ControlsTest, APressThatIsTakenAwayEndsWithoutAClick) {
    Show(R"(<Button name="button" size="200"/>)");
    auto& button = Get<Button>("button");
    std::optional<InputBlock> block;
    const std::function<void()> interruptions[] = {
        [] { Finger::MoveTo({5, 5}); },
        [&] { block.emplace(); },
        [] { FrameLoop::SetPaused(true), FrameLoop::SetPaused(false); },
        [&] { button.SetNodeActive(false), button.SetNodeActive(true); },
    };
    for (const auto& interrupt : interruptions) {
        Finger::Press(Finger::At(button.GetNode()));
        EXPECT_TRUE(button.IsPressed());
        interrupt();
        // In the last three rounds the finger is still where the button is, so it is the
        // interruption alone that keeps this release from being a click.
        Finger::Release();
        EXPECT_FALSE(button.IsPressed());
        block.reset();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlsTest, BlocksAreCountedAndSpareAnExemptSubtree) {
    Show(R"(<Button name="game" size="200"/>
            <InputBlockExemption><Button name="sheet" size="200" pos="0 400"/></InputBlockExemption>)");
    {
        const InputBlock outer;
        {
            // Ending the inner block must leave the outer one in force, so the first tap on game
            // is lost.
            const InputBlock inner;
        }
        Finger::Tap(Named("game"));
        Finger::Tap(Named("sheet"));
    }
    Finger::Tap(Named("game"));
    EXPECT_THAT(clicks, ElementsAre("sheet", "game"));
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
    Show(R"(<Button name="button" size="200"/>)");
    auto& button = Get<Button>("button");
    button.onClick.Connect(&button, [&] { button.GetNode().Destroy(); });
    // Worked out beforehand, because the node cannot be asked for its place after the first tap.
    const Vec2 place = Finger::At(button.GetNode());
    Finger::Tap(place);
    Finger::Tap(place);
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(ControlsTest, ToggleAndSliderFollowTheFingerAndAGaugeDoesNot) {
    Show(R"(<Toggle name="toggle" size="200" pos="0 400"><Node name="on"/><Node name="off"/></Toggle>
            <Slider name="slider" size="400 40" maxValue="10" wholeNumbers="true">
              <Node name="fill" anchor="fill"/><Node name="handle"/>
            </Slider>
            <Slider name="gauge" size="400 40" value="0.01"><Node name="fill" anchor="fill"/></Slider>)");
    Finger::Tap(Named("toggle"));
    EXPECT_TRUE(Named("on").IsActive());
    EXPECT_FALSE(Named("off").IsActive());

    Finger::Press({540, 960});
    EXPECT_EQ(Get<Slider>("slider").Value(), 5);
    // The slider runs from x 340 to 740, so 665 is 0.8125 of the way, 8.125 rounded to 8, and the
    // fill is 0.8 of 400. The finger has left the bar by now, yet keeps its hold.
    Finger::MoveTo({665, 700});
    EXPECT_EQ(Get<Slider>("slider").Value(), 8);
    EXPECT_FLOAT_EQ(Named("slider/fill").Size().x, 320);
    EXPECT_FLOAT_EQ(Named("gauge/fill").Size().x, 40) << "never shorter than it is thick";
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    using enum TextEvent::Kind;
    Show(R"(<InputField name="field" size="600 100" limit="5">
              <Text name="label" anchor="fill"/><Node name="placeholder"/><Node name="caret"/>
            </InputField>)");
    auto& field = Get<InputField>("field");
    Type({{Text, "lost"}});
    Finger::Tap(field);
    EXPECT_TRUE(Input::WantsText());

    Type({{Composition, "하"}});
    EXPECT_EQ(field.Value(), "");
    EXPECT_FALSE(Named("placeholder").IsActive());
    // The line break is dropped, and after Left the caret stands between the two characters. Three
    // more fit within the limit of 5, so xyz is cut.
    Type({{Text, "한\n글"}, {Left, ""}, {Text, "<b>xyz"}});
    EXPECT_EQ(field.Value(), "한<b>글");
    // Delete takes the 글 after the caret, the first Backspace takes 한, and the second finds
    // nothing before the caret.
    Type({{Delete, ""}, {Home, ""}, {Right, ""}, {Backspace, ""}, {Backspace, ""}});
    EXPECT_EQ(field.Value(), "<b>");
    // Qualified because Text alone names the event kind in this function.
    EXPECT_EQ(Get<Orvane::Text>("label").PlainText(), "<b>") << "what is typed is never markup";

    Finger::Tap(Vec2{5, 5});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(ControlsTest, OnlyTheLinkInATextAnswersATap) {
    Show(
        R"(<Text name="text" size="1000 100" text="before &lt;link=terms>the terms&lt;/link> behind"><with.TextLinks/></Text>)");
    std::vector<std::string> links;
    const auto listening =
        Get<TextLinks>("text").onLinkClicked.Connect([&](const std::string& id) { links.push_back(id); });
    Finger::Tap(Named("text"));
    // Still inside the text's box, which starts at x 40, but beside the link.
    Finger::Tap(Vec2{60, 960});
    EXPECT_THAT(links, ElementsAre("terms"));
}

}  // namespace
}  // namespace Orvane
