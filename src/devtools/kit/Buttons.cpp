/*
 * Builds the clickable controls of the runtime kit from named template pieces and turns clicks on
 * their nodes into the controls' own signals. Each OnCreate first runs its base, then, where the
 * control has a state, draws it, and connects the clicks last. The two-sided and the selectable
 * button are made of toggles: a clicked toggle flips itself first, and its owner then sets all of
 * its toggles again from the one value it holds.
 */
#include "devtools/kit/Buttons.h"

#include <fmt/format.h>

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace Orvane::DevTools {

ORVANE_REGISTER(RuntimeButton)
ORVANE_REGISTER(RuntimeSelectableButton)
ORVANE_COMPONENT(RuntimeButtonGroup, RuntimeControl, _contentContainer)
ORVANE_COMPONENT(RuntimeFoldButton, RuntimeButtonGroup, _header, _foldedIcon, _unfoldedIcon, _subLabel, _value)
ORVANE_COMPONENT(RuntimeToggleButton, RuntimeControl, _checked, _value)
ORVANE_COMPONENT(RuntimeTwoSideButton, RuntimeButtonGroup, LeftToggle, RightToggle, _value)

namespace {

RuntimeButton& CreateButton(std::string_view piece, std::string_view label, bool enableRichText,
                            std::function<void()> onClick, Node* parent) {
    auto& button = CreateControl<RuntimeButton>(piece, parent);
    button.SetLabel(label);
    button.SetEnableRichText(enableRichText);
    // An empty function is not connected, since calling one throws std::bad_function_call.
    if (onClick) button.OnClick.Connect(&button, std::move(onClick));
    return button;
}

}  // namespace

RuntimeButton& RuntimeButton::Create(std::string_view label, bool enableRichText, Node* parent) {
    return CreateButton("RuntimeButton", label, enableRichText, {}, parent);
}

RuntimeButton& RuntimeButton::CreateMiniButton(std::string_view label, bool enableRichText,
                                               std::function<void()> onClick, Node* parent) {
    return CreateButton("RuntimeMiniButton", label, enableRichText, std::move(onClick), parent);
}

RuntimeButton& RuntimeButton::CreateToolbarButton(std::string_view label, bool enableRichText,
                                                  std::function<void()> onClick, Node* parent) {
    return CreateButton("RuntimeToolbarButton", label, enableRichText, std::move(onClick), parent);
}

void RuntimeButton::OnCreate() {
    RuntimeControl::OnCreate();
    GetNode().Get<Button>().onClick.Connect(this, [this] { OnClick.Raise(); });
}

RuntimeButtonGroup& RuntimeButtonGroup::CreateToolbar(std::string_view label, Node* parent) {
    auto& toolbar = CreateControl<RuntimeButtonGroup>("RuntimeToolbar", parent);
    toolbar.SetLabel(label);
    return toolbar;
}

RuntimeFoldButton& RuntimeFoldButton::Create(std::string_view label, int indent, Node* parent) {
    auto& fold = CreateControl<RuntimeFoldButton>("RuntimeFoldButton", parent);
    fold.SetLabel(label);
    fold.SetIndentValue(static_cast<float>(indent));
    return fold;
}

void RuntimeFoldButton::OnCreate() {
    RuntimeButtonGroup::OnCreate();
    // Brings the icons and the content into line with the stored value, which may come from the
    // template, before a click can flip it.
    SetValue(_value);
    _header->onClick.Connect(this, [this] {
        // The state changes before the signal, so a listener that reads Value() sees the new one.
        SetValue(!_value);
        OnClick.Raise();
    });
}

void RuntimeFoldButton::SetValue(bool folded) {
    _value = folded;
    _foldedIcon->SetActive(folded);
    _unfoldedIcon->SetActive(!folded);
    // Folding only deactivates the content; the controls in it are kept and come back when it
    // unfolds.
    Content().SetActive(!folded);
}

void RuntimeFoldButton::SetSubText(std::string_view text) {
    _subLabel->SetText(text);
}

// The indent has no field of its own: it is the left padding of the content's layout, so the
// content node must carry a VerticalLayout.
float RuntimeFoldButton::IndentValue() const {
    return Content().Get<VerticalLayout>().padding.left;
}

void RuntimeFoldButton::SetIndentValue(float indent) {
    Content().Get<VerticalLayout>().padding.left = indent;
}

void RuntimeFoldButton::AddContent(Node& element) {
    element.SetParent(&Content());
    OnChangedContent.Raise();
}

void RuntimeFoldButton::RemoveContent(Node& element) {
    // Only a direct child of the content counts. An element nested deeper is refused too, and
    // nothing has been destroyed when this throws.
    if (element.Parent() != &Content()) throw std::invalid_argument(element.Path() + " is not in this fold");
    element.Destroy();
    OnChangedContent.Raise();
}

void RuntimeToggleButton::OnCreate() {
    RuntimeControl::OnCreate();
    SetValue(_value);
    GetNode().Get<Button>().onClick.Connect(this, [this] {
        SetValue(!_value);
        OnValueChanged.Raise(_value);
    });
}

// Stays silent because the owners below call it while they handle this toggle's OnValueChanged;
// raising here would call them again from within.
void RuntimeToggleButton::SetValue(bool on) {
    _value = on;
    _checked->SetActive(on);
}

void RuntimeToggleButton::OnUpdateValue(const Boxed& value) {
    if (const bool* on = std::get_if<bool>(&value)) SetValue(*on);
}

RuntimeTwoSideButton& RuntimeTwoSideButton::Create(bool value, std::string_view left, std::string_view right,
                                                   Node* parent) {
    auto& sides = CreateControl<RuntimeTwoSideButton>("RuntimeTwoSideButton", parent);
    sides.SetValue(value);
    sides.LeftToggle->SetLabel(left);
    sides.RightToggle->SetLabel(right);
    return sides;
}

void RuntimeTwoSideButton::OnCreate() {
    RuntimeButtonGroup::OnCreate();
    OnUpdateValue(_value);
    // A click on the side that is already on has just turned it off. SetValue(true) turns it on
    // again, so one side is on at any time, and listeners hear of that click as well.
    LeftToggle->OnValueChanged.Connect(this, [this] { SetValue(true); });
    RightToggle->OnValueChanged.Connect(this, [this] { SetValue(false); });
}

void RuntimeTwoSideButton::SetValue(bool value) {
    OnUpdateValue(value);
    OnValueChanged.Raise(value);
}

// A value of another type leaves the stored one as it was, but both toggles are still redrawn from
// it.
void RuntimeTwoSideButton::OnUpdateValue(const Boxed& value) {
    if (const bool* on = std::get_if<bool>(&value)) _value = *on;
    LeftToggle->SetValue(_value);
    RightToggle->SetValue(!_value);
}

RuntimeSelectableButton& RuntimeSelectableButton::Create(int defaultIndex, std::vector<Boxed> values, Node* parent) {
    auto& choice = CreateControl<RuntimeSelectableButton>("RuntimeSelectableButton", parent);
    choice.SetChoices(defaultIndex, std::move(values));
    return choice;
}

void RuntimeSelectableButton::SetChoices(int defaultIndex, std::vector<Boxed> values) {
    Content().DestroyChildren();
    _valueArray = std::move(values);
    const int count = static_cast<int>(_valueArray.size());
    for (int i = 0; i < count; ++i) {
        // The style follows the place in the row: four values give left, mid, mid, right, two give
        // left and right, and a single one gets the plain mini style.
        const char* segment = count == 1       ? "runtime-button-mini"
                              : i == 0         ? "runtime-button-mini-left"
                              : i == count - 1 ? "runtime-button-mini-right"
                                               : "runtime-button-mini-mid";
        auto& toggle = Template::Parse(fmt::format(R"(<RuntimeToggleButton style="{}"/>)", segment), segment)
                           .Instantiate<RuntimeToggleButton>(&Content());
        toggle.SetLabel(TextOf(_valueArray[i]));
        toggle.OnValueChanged.Connect(this, [this, i] {
            // A click on the chosen toggle has switched it off; Choose switches it on again and
            // returns false, so nothing is raised.
            if (Choose(i)) OnValueChanged.Raise(Value());
        });
    }
    // Also replaces the index that belonged to the earlier values, which could lie beyond the end
    // of a shorter list and which Value() uses unchecked.
    Choose(defaultIndex >= 0 && defaultIndex < count ? defaultIndex : -1);
}

void RuntimeSelectableButton::SetValue(const Boxed& value) {
    if (Choose(GetIndex(value))) OnValueChanged.Raise(value);
}

// Type and value must both match, so an int 1 does not find a float 1. Of two equal values the
// first is found; the second can be chosen only by a click or as the default index.
int RuntimeSelectableButton::GetIndex(const Boxed& value) const {
    const auto found = std::ranges::find(_valueArray, value);
    return found == _valueArray.end() ? -1 : static_cast<int>(found - _valueArray.begin());
}

bool RuntimeSelectableButton::Choose(int index) {
    // Every toggle is set, even when the index stays the same, because a clicked one has already
    // flipped itself. An index of -1 matches no child and switches them all off.
    for (int i = 0; i < Content().ChildCount(); ++i) Content().Child(i).Get<RuntimeToggleButton>().SetValue(i == index);
    // The exchange stores the new index and yields the old one: going from 0 to 2 returns true,
    // from 2 to 2 false.
    return std::exchange(_index, index) != index;
}

}  // namespace Orvane::DevTools
