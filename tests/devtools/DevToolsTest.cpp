/*
 * Exercises the developer controls, the cheat rows and the sample scenes by building them from
 * piece names, markup or their Create functions. Controls are clicked or given values directly,
 * and the tests compare what they show, hold and raise. Two ways in are kept apart throughout:
 * input by the player raises a change, while OnUpdateValue brings a value in from outside and
 * raises nothing. The larger tests are tables, where a new control or default is covered by adding
 * a row.
 */
#include <fmt/format.h>

#include "devtools/DevAssets.h"
#include "devtools/cheats/CheatSlot.h"
#include "devtools/kit/Buttons.h"
#include "devtools/kit/InputFields.h"
#include "devtools/kit/Panels.h"
#include "devtools/samples/EmptyGameScene.h"
#include "devtools/samples/SampleLoadingView.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/PieceLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "support/services/PlayerTest.h"

namespace Orvane::DevTools {
namespace {

class DevToolsTest : public PlayerTest {
protected:
    void SetUp() override {
        // Added before the base set-up runs, so the developer pieces and sheets are already there
        // when it starts.
        AddDevAssets();
        PlayerTest::SetUp();
    }
    // Creates a control and records each change it raises. All watched controls of a test write to
    // the same list, so the expected values follow the order of the steps and not the control.
    template <class Control>
    Control& Watched(std::string_view piece) {
        auto& control = CreateControl<Control>(piece);
        control.OnValueChanged.Connect(&control, [this](const Boxed& value) { raised.push_back(value); });
        return control;
    }
    // Presses the button directly, without a pointer, so it works for controls that nothing has
    // placed on screen. The node itself must carry the button.
    static void Click(const Node& node) { node.Get<Button>().Click(); }

    // Holds boxed values, so a comparison covers the type as well as the number.
    std::vector<Boxed> raised;
};

TEST_F(DevToolsTest, AToggleTakesTheValueItIsGivenAndLeavesItsFoldAlone) {
    auto& fold = CreateControl<RuntimeFoldButton>("RuntimeFoldButton");
    auto& toggle = Watched<RuntimeToggleButton>("RuntimeToggleButton");
    // The toggle lies inside the fold, so a click on it must not also reach the fold's own button.
    fold.AddContent(toggle.GetNode());
    Click(toggle.GetNode());
    EXPECT_FALSE(fold.Value());
    for (const bool on : {false, true}) {
        toggle.OnUpdateValue(on);
        // An int is not a bool: it is ignored and does not turn the toggle off.
        toggle.OnUpdateValue(0);
        EXPECT_EQ(toggle.Value(), on);
    }
    // Only the click raised something. The values set from outside changed the toggle silently.
    EXPECT_EQ(raised, std::vector<Boxed>{true});

    Click(*fold.GetNode().Find("runtime-button-fold"));
    EXPECT_TRUE(fold.Value());
    // A fold whose value is true is closed, and its content is switched off with it.
    EXPECT_FALSE(toggle.IsActiveAndEnabled());
}

TEST_F(DevToolsTest, AChoiceAlwaysShowsItsValue) {
    auto& choice = Watched<RuntimeSelectableButton>("RuntimeSelectableButton");
    // Draws one mark for each choice in order, so "-x-" means that only the second is lit.
    const auto lit = [&] {
        std::string marks;
        for (const Node* toggle : choice.Content().Children())
            marks += toggle->Get<RuntimeToggleButton>().Value() ? 'x' : '-';
        return marks;
    };
    // Index 7 lies outside the three choices, so nothing is chosen and the value is empty. Index 1
    // then chooses 20. Neither call raises a change.
    choice.SetChoices(7, {10, 20, 30});
    EXPECT_EQ(choice.Value(), Boxed());
    choice.SetChoices(1, {10, 20, 30});
    EXPECT_EQ(lit(), "-x-");
    Click(choice.Content().Child(2));
    // A second click on the lit choice neither turns it off nor raises the value again.
    Click(choice.Content().Child(2));
    EXPECT_EQ(lit(), "--x");
    // A value outside the choices is still taken and raised, but no toggle lights for it.
    choice.SetValue(99);
    EXPECT_EQ(lit(), "---");
    EXPECT_EQ(raised, (std::vector<Boxed>{30, 99}));
}

TEST_F(DevToolsTest, NumberControlsRaiseOnlyRealChanges) {
    auto& field = Watched<RuntimeIntField>("RuntimeIntField");
    // "12a" is refused whole and not read as 12. The first "12" raises a change, the second is no
    // change.
    for (const char* text : {"12a", "12", "12"}) field.Enter(text);
    // Each drag is cut towards zero and the rest is dropped: 0.6 adds 0, 3.9 takes 12 to 15, and
    // -3.9 takes it back to 12. Rounding or carrying the rest over would give other numbers.
    for (const float delta : {0.6f, 3.9f, -3.9f}) field.OnDraggableChangeValue(delta);
    field.OnUpdateValue(40);
    // A float is not accepted by the int field, so 40 stays.
    field.OnUpdateValue(41.f);
    EXPECT_EQ(field.Numeric(), 40);

    auto& slider = Watched<RuntimeIntSlider>("RuntimeIntSlider");
    slider.OnUpdateValue(3);
    // The first value equals the one set from outside and raises nothing; 4.f is raised as the int
    // 4.
    for (const float value : {3.f, 4.f}) slider.SetValue(value);
    EXPECT_EQ(raised, (std::vector<Boxed>{12, 15, 12, 4}));
}

TEST_F(DevToolsTest, ControlsReadTheirCaptionsFromTheirMarkup) {
    // The first rows give no caption and show the defaults, which differ between controls. The
    // attribute's name differs too: Label for most, Text for the joined mini buttons and
    // lower-case label for the input fields.
    const struct {
        const char* markup;
        const char* label;
        bool rich;
    } cases[] = {
        {"<RuntimeButton/>", "Button", true},
        {"<RuntimeMiniButtonLeft/>", "Text", true},
        {"<RuntimeToolbar/>", "", true},
        {R"(<RuntimeButton Label="Go" Enable-Rich-Text="false"/>)", "Go", false},
        {R"(<RuntimeMiniButton Label="Mini" Enable-Rich-Text="false"/>)", "Mini", false},
        {R"(<RuntimeMiniButtonLeft Text="Left" Enable-Rich-Text="false"/>)", "Left", false},
        {R"(<RuntimeMiniButtonMid Text="Mid" Enable-Rich-Text="false"/>)", "Mid", false},
        {R"(<RuntimeMiniButtonRight Text="Right" Enable-Rich-Text="false"/>)", "Right", false},
        {R"(<RuntimeToolbarButton Label="Tool" Enable-Rich-Text="false"/>)", "Tool", false},
        {R"(<RuntimeToggleButton Label="Toggle" Enable-Rich-Text="false"/>)", "Toggle", false},
        {R"(<RuntimeButtonGroup Label="Group" Enable-Rich-Text="false"/>)", "Group", false},
        {R"(<RuntimeTwoSideButton Label="Sides"/>)", "Sides", true},
        {R"(<RuntimeToolbar Label="Bar"/>)", "Bar", true},
        {R"(<RuntimeFoldButton Label="Fold"/>)", "Fold", true},
        {R"(<RuntimeIntField label="Number" Enable-Rich-Text="false"/>)", "Number", false},
        {R"(<RuntimeStringField label="Words" Enable-Rich-Text="false"/>)", "Words", false},
    };
    for (const auto& [markup, label, rich] : cases) {
        const auto& control = Template::Parse(markup, "control").Instantiate<RuntimeControl>();
        EXPECT_EQ(control.Label(), label) << markup;
        EXPECT_EQ(control.EnableRichText(), rich) << markup;
    }
    // A toolbar without a caption hides its label node, so that it takes no room beside the
    // buttons.
    EXPECT_FALSE(Template::Parse("<RuntimeToolbar/>").Instantiate().Find("Label")->IsActive());
}

TEST_F(DevToolsTest, ControlsReadTheirValuesFromTheirMarkup) {
    const auto make = [](const char* markup) -> Node& { return Template::Parse(markup, "control").Instantiate(); };
    // Attribute names are matched to each control as written here: Value for the fold, but value
    // for the toggles below.
    auto& fold =
        make(R"(<RuntimeFoldButton Sub-Text="below" Value="true" Indent-Value="30"/>)").Get<RuntimeFoldButton>();
    EXPECT_EQ(fold.GetNode().Find("Label-Sub")->Get<Text>().GetText(), "below");
    EXPECT_TRUE(fold.Value());
    EXPECT_EQ(fold.IndentValue(), 30);
    // Without the attribute the indent is 8.
    EXPECT_EQ(make("<RuntimeFoldButton/>").Get<RuntimeFoldButton>().IndentValue(), 8);

    EXPECT_TRUE(make(R"(<RuntimeToggleButton value="true"/>)").Get<RuntimeToggleButton>().Value());
    EXPECT_TRUE(make(R"(<RuntimeTwoSideButton value="true"/>)").Get<RuntimeTwoSideButton>().Value());
    EXPECT_EQ(make(R"(<RuntimeIntField Numeric="12"/>)").Get<RuntimeIntField>().Numeric(), 12);
    EXPECT_EQ(make(R"(<RuntimeFloatField Numeric="0.5"/>)").Get<RuntimeFloatField>().Numeric(), 0.5f);
    EXPECT_EQ(make(R"(<RuntimeStringField Input-String="Orvane"/>)").Get<RuntimeStringField>().InputString(), "Orvane");
    // Delayed change is the default for a text field, and the markup has to turn it off.
    EXPECT_TRUE(make("<RuntimeStringField/>").Get<RuntimeStringField>().IsDelayedChanged);
    EXPECT_FALSE(
        make(R"(<RuntimeStringField Is-Delayed-Changed="false"/>)").Get<RuntimeStringField>().IsDelayedChanged);
}

TEST_F(DevToolsTest, EachControlTakesItsLookFromItsOwnSheet) {
    // The lookup result is dereferenced without a check, so only names that the piece library
    // defines may be passed.
    const auto color = [](const char* name) { return *PieceLibrary::Get().FindColor(name); };
    // Each row gives a piece of markup, the part of it to measure, and the size and sprite that
    // part must get from its sheet. Mini pieces measure 150 by 68 where full ones measure 200 by
    // 84.
    const struct {
        const char* markup;
        const char* part;  // empty for the control itself
        Vec2 size;
        const char* sprite;  // empty where it does not matter
    } cases[] = {
        {"<RuntimeButton/>", "", {200, 84}, "segment_whole"},
        {"<RuntimeMiniButton/>", "", {150, 68}, "segment_whole"},
        {"<RuntimeMiniButtonLeft/>", "", {150, 68}, "segment_left"},
        {"<RuntimeMiniButtonMid/>", "", {150, 68}, "segment_mid"},
        {"<RuntimeMiniButtonRight/>", "", {150, 68}, "segment_right"},
        {"<RuntimeToolbarButton/>", "", {200, 84}, "segment_mid"},
        {"<RuntimeButtonGroup/>", "", {1000, 84}, ""},
        {"<RuntimeTwoSideButton/>", "LeftToggle", {150, 68}, "segment_left"},
        {"<RuntimeTwoSideButton/>", "RightToggle", {150, 68}, "segment_right"},
        {"<RuntimeFoldButton/>", "runtime-button-fold", {1000, 84}, "segment_whole"},
        {"<RuntimeFoldButton/>", "foldedIcon", {36, 36}, "icon_arrow"},
        {"<RuntimeIntField/>", "", {1000, 84}, ""},
        {"<RuntimeIntField/>", "input", {200, 84}, "segment_whole"},
        {"<RuntimeSlider/>", "input", {170, 84}, "segment_whole"},
    };
    for (const auto& [markup, part, size, sprite] : cases) {
        const Node& root = Template::Parse(markup, "control").Instantiate();
        const Node* node = *part ? root.Find(part) : &root;
        // Stops the test here, because a misspelt part name would otherwise lead to a null node in
        // the next line.
        ASSERT_NE(node, nullptr) << markup << ' ' << part;
        EXPECT_EQ(node->Size(), size) << markup << ' ' << part;
        if (*sprite) EXPECT_EQ(node->Get<Image>().sprite.Name(), sprite) << markup << ' ' << part;
    }

    const Node& toggle = Template::Parse("<RuntimeToggleButton/>").Instantiate();
    EXPECT_EQ(toggle.Get<Button>().pressedScale, 0.97f);
    EXPECT_EQ(toggle.Find("checked")->Get<Image>().color, color("blue"));
    EXPECT_EQ(Template::Parse("<RuntimeToolbarButton/>").Instantiate().Get<Image>().color, color("violet.lip"));
    const Node& toolbar = Template::Parse(R"(<RuntimeToolbar Label="Bar"/>)").Instantiate();
    EXPECT_EQ(toolbar.Get<HorizontalLayout>().padding.left, 16);
    EXPECT_EQ(toolbar.Find("Label")->Get<Text>().fontSize, 34);
    // The slash walks down the tree: the label inside the slider's input, not one elsewhere in the
    // control.
    EXPECT_EQ(Template::Parse("<RuntimeSlider/>").Instantiate().Find("input/label")->Get<Text>().fontSize, 30);

    auto& choice = CreateControl<RuntimeSelectableButton>("RuntimeSelectableButton");
    const auto segments = [&] {
        std::vector<std::string> sprites;
        for (const Node* each : choice.Content().Children()) sprites.push_back(each->Get<Image>().sprite.Name());
        return sprites;
    };
    // Even a single choice has the size of a mini button.
    choice.SetChoices(0, {10});
    EXPECT_EQ(choice.Content().Child(0).Size(), Vec2(150, 68));
    // A new list replaces the old segments. The sprite follows the position: the first is rounded
    // off to the left, the last to the right, and those between use the middle piece.
    choice.SetChoices(0, {10, 20, 30});
    EXPECT_EQ(segments(), (std::vector<std::string>{"segment_left", "segment_mid", "segment_right"}));
}

TEST_F(DevToolsTest, AHelpBoxTakesItsLookFromItsSheetAndItsIconFromTheTextures) {
    auto& plain = CreateControl<RuntimeHelpBox>("RuntimeHelpBox");
    // The same image is kept through the type changes below, so these checks see the sprite being
    // swapped on the existing icon.
    const Image& icon = plain.GetNode().Find("Icon")->Get<Image>();
    EXPECT_EQ(plain.Label(), "Text");
    EXPECT_TRUE(plain.EnableRichText());
    EXPECT_FALSE(icon.sprite);
    EXPECT_EQ(icon.GetNode().Size(), Vec2(52, 52));
    plain.SetMessageType(HelpBoxMessageType::Warning);
    EXPECT_EQ(icon.sprite.Group() + '/' + icon.sprite.Name(), "Textures/console.warnicon");
    // None clears the warning icon, and 7, which has no icon of its own, must not bring one back.
    // Both are still returned as the message type.
    for (const auto type : {HelpBoxMessageType::None, static_cast<HelpBoxMessageType>(7)}) {
        plain.SetMessageType(type);
        EXPECT_FALSE(icon.sprite);
        EXPECT_EQ(plain.MessageType(), type);
    }

    auto& marked =
        Template::Parse(R"(<RuntimeHelpBox Label="Careful" Enable-Rich-Text="false" Message-Type="Error"/>)", "box")
            .Instantiate<RuntimeHelpBox>();
    EXPECT_EQ(marked.Label(), "Careful");
    EXPECT_FALSE(marked.EnableRichText());
    EXPECT_EQ(marked.MessageType(), HelpBoxMessageType::Error);
    EXPECT_EQ(marked.GetNode().Find("Icon")->Get<Image>().sprite.Name(), "console.erroricon");

    // Create gives the same result as markup: the caption and the icon that goes with the type.
    const auto& made = RuntimeHelpBox::Create("Made in code", HelpBoxMessageType::Info);
    EXPECT_EQ(made.Label(), "Made in code");
    EXPECT_EQ(made.GetNode().Find("Icon")->Get<Image>().sprite.Name(), "console.infoicon");
}

TEST_F(DevToolsTest, AControlMadeWithArgumentsShowsAndHoldsThem) {
    int clicks = 0;
    const auto count = [&] { ++clicks; };
    // What a control holds beside its caption, after a click where it has a callback.
    const auto button = [&](const RuntimeControl& made) {
        // The counter is shared by the rows and cleared here, so "clicked 0" means that the
        // control was made without a callback, or that it did not run.
        clicks = 0;
        Click(made.GetNode());
        return fmt::format("{}x{} {} clicked {}", made.GetNode().Size().x, made.GetNode().Size().y,
                           made.GetNode().Get<Image>().sprite.Name(), clicks);
    };
    const auto caption = [](const RuntimeControl& made) {
        // Tells whether the label node is shown. A blank caption such as " " is still returned by
        // Label(), yet its node is hidden.
        return std::string(made.GetNode().Find("Label")->IsActive() ? "caption" : "no caption");
    };
    // Also serves the int slider, which can be cast to the plain slider, so both describe their
    // range, tooltip and input the same way.
    const auto slider = [](const RuntimeSlider& made) {
        const Slider& bar = made.GetNode().Find("slider")->Get<Slider>();
        return fmt::format("{} to {}, {}, {}", bar.MinValue(), bar.MaxValue(), made.Tooltip(),
                           made.GetNode().Find("input")->IsActive() ? "input" : "no input");
    };
    // Each row makes a control, names its expected caption and describes the rest as one string.
    // The argument of the number and text fields is their caption and not their value: Create(12)
    // shows "12" but holds 0. The choice made with index 1 over 10, 20 and 30 holds 20.
    const struct {
        std::function<RuntimeControl&()> make;
        const char* label;
        bool rich;
        std::function<std::string(const RuntimeControl&)> holds;
        const char* held;
    } cases[] = {
        {[]() -> RuntimeControl& { return RuntimeButton::Create("Go", false); }, "Go", false, button,
         "200x84 segment_whole clicked 0"},
        {[&]() -> RuntimeControl& { return RuntimeButton::CreateMiniButton("Mini", false, count); }, "Mini", false,
         button, "150x68 segment_whole clicked 1"},
        {[]() -> RuntimeControl& { return RuntimeButton::CreateMiniButton("Bare", true); }, "Bare", true, button,
         "150x68 segment_whole clicked 0"},
        {[&]() -> RuntimeControl& { return RuntimeButton::CreateToolbarButton("Tool", false, count); }, "Tool", false,
         button, "200x84 segment_mid clicked 1"},
        {[]() -> RuntimeControl& { return RuntimeButtonGroup::CreateToolbar("Bar"); }, "Bar", true, caption, "caption"},
        {[]() -> RuntimeControl& { return RuntimeButtonGroup::CreateToolbar(" "); }, " ", true, caption, "no caption"},
        {[]() -> RuntimeControl& { return RuntimeFoldButton::Create("Fold", 30); }, "Fold", true,
         [](const RuntimeControl& made) {
             const auto& fold = static_cast<const RuntimeFoldButton&>(made);
             return fmt::format("indent {}, {}", fold.IndentValue(), fold.Value() ? "folded" : "unfolded");
         },
         "indent 30, unfolded"},
        {[]() -> RuntimeControl& { return RuntimeTwoSideButton::Create(true, "Yes", "No"); }, "Text", true,
         [](const RuntimeControl& made) {
             // The two captions given go to the inner toggles, while the control's own label keeps
             // its default "Text". True lights the left side and leaves the right one off.
             const auto& sides = static_cast<const RuntimeTwoSideButton&>(made);
             return fmt::format("{} {}, {} {}, {}", sides.LeftToggle->Label(), sides.LeftToggle->Value(),
                                sides.RightToggle->Label(), sides.RightToggle->Value(), sides.Value());
         },
         "Yes true, No false, true"},
        {[]() -> RuntimeControl& { return RuntimeSelectableButton::Create(1, {10, 20, 30}); }, "", true,
         [](const RuntimeControl& made) { return TextOf(static_cast<const RuntimeSelectableButton&>(made).Value()); },
         "20"},
        {[]() -> RuntimeControl& { return RuntimeIntField::Create(12); }, "12", true,
         [](const RuntimeControl& made) { return TextOf(static_cast<const RuntimeIntField&>(made).Numeric()); }, "0"},
        {[]() -> RuntimeControl& { return RuntimeFloatField::Create(0.5f); }, "0.5", true,
         [](const RuntimeControl& made) { return TextOf(static_cast<const RuntimeFloatField&>(made).Numeric()); }, "0"},
        {[]() -> RuntimeControl& { return RuntimeStringField::Create("Orvane"); }, "Orvane", true,
         [](const RuntimeControl& made) { return static_cast<const RuntimeStringField&>(made).InputString(); }, ""},
        {[]() -> RuntimeControl& { return RuntimeSlider::Create("Volume", "How loud", 0.5f, 2); }, "Volume", true,
         [&](const RuntimeControl& made) { return slider(static_cast<const RuntimeSlider&>(made)); },
         "0.5 to 2, How loud, input"},
        {[]() -> RuntimeControl& { return RuntimeIntSlider::Create("Count", "How many", 1, 5); }, "Count", true,
         [&](const RuntimeControl& made) { return slider(static_cast<const RuntimeSlider&>(made)); },
         "1 to 5, How many, input"},
        {[]() -> RuntimeControl& { return RuntimeHelpBox::Create("Careful", HelpBoxMessageType::Warning); }, "Careful",
         true, [](const RuntimeControl& made) { return made.GetNode().Find("Icon")->Get<Image>().sprite.Name(); },
         "console.warnicon"},
    };
    for (const auto& [make, label, rich, holds, held] : cases) {
        // The control is made only now, so each row acts on a fresh one and a failure names its
        // caption.
        const RuntimeControl& made = make();
        EXPECT_EQ(made.Label(), label) << label;
        EXPECT_EQ(made.EnableRichText(), rich) << label;
        EXPECT_EQ(holds(made), held) << label;
    }
}

TEST_F(DevToolsTest, CheatsExistOnlyWhenAllowedAndEditTheModels) {
    // Until cheats are allowed a row removes itself as it is created. This must run before the
    // next line, which lets rows live for the rest of the test.
    EXPECT_FALSE(Template::Parse("<CheatRow/>").Instantiate().IsAlive());
    CheatComponent::AllowCheats();

    auto& item = CreateControl<CheatSlot>("CheatRow").SubScribe(ItemModelFactory::CreateOrGet(EItem::StarPoint));
    // "1" is taken; the negative number and the text that is no number leave the amount as it is.
    for (const char* text : {"1", "-3", "abc"}) item.OnSubmit(text);
    EXPECT_EQ(ItemController::Amount(EItem::StarPoint), 1);
    item.OnClickMinus();
    // The first click goes from 1 to 0, and the second must stop there and not go below.
    item.OnClickMinus();
    EXPECT_EQ(ItemController::Amount(EItem::StarPoint), 0);

    const auto buff = BuffModelFactory::CreateOrGet(EBuff::InfinityHeart);
    auto& time = CreateControl<CheatSlot>("CheatRow").SubScribe(buff);
    // For a buff the text is a time in seconds: 120 from now, and the plus button adds 30 more,
    // which gives the 150 checked below.
    time.OnSubmit("120");
    time.OnClickPlus();
    EXPECT_EQ(buff->RemainTime.Value().DateTime(), Clock::UtcNow().AddSeconds(150));
}

TEST_F(DevToolsTest, TheTestSceneLetsTimeRunAgainAfterAnError) {
    auto& scene = Template::Load("Scenes/EmptyGameScene").Instantiate<EmptyGameScene>();
    // Nothing provides the result screens here, so both fail.
    EXPECT_THROW(Await(scene.OnClickPause()), std::logic_error);
    EXPECT_THROW(Await(scene.UseItem(EItem::StarPoint)), std::logic_error);
    // Both calls end in an exception, so the normal way back never runs, and time must still pass
    // at full speed afterwards.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DevToolsTest, TheSampleLoadingPanelCountsFiveSecondsOfGameTimeUp) {
    // The view is put on a plain node together with the one text it writes its messages to, found
    // by this name.
    auto& view = Template::Parse(R"(<Node><with.SampleLoadingView/><Text name="textLoadingMessage"/></Node>)")
                     .Instantiate<SampleLoadingView>();
    const Text& message = view.GetNode().Find("textLoadingMessage")->Get<Text>();
    const Task<> fadeIn = view.FadeIn();
    EXPECT_EQ(message.GetText(), "Loading fade in 1");
    // With the time scale at 0, three stepped seconds leave the count at 1, so the panel counts
    // game time and not real time.
    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_EQ(message.GetText(), "Loading fade in 1");
    Time::SetScale(1);
    // After 4.5 seconds of game time the fifth second is being counted but is not over, so the
    // task is still running. One more second brings it to 5.5 and ends it.
    StepSeconds(4.5f);
    EXPECT_EQ(message.GetText(), "Loading fade in 5");
    EXPECT_FALSE(fadeIn.IsDone());
    StepSeconds(1);
    EXPECT_TRUE(fadeIn.IsDone());
    EXPECT_TRUE(WasLogged("강제 페이드 인 5초"));

    // Starts a new count from 1 and does not go on from the fade-in.
    const Task<> fadeOut = view.FadeOut();
    EXPECT_EQ(message.GetText(), "Loading fade out 1");
    StepSeconds(5.5f);
    EXPECT_TRUE(fadeOut.IsDone());
}

}  // namespace
}  // namespace Orvane::DevTools
