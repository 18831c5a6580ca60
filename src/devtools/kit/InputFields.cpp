/*
 * Turns typed text, drags and slider moves into typed values, and raises OnValueChanged when the
 * player changes one. In the input fields, text passes through Accept, which keeps the last good
 * value together with the text that gave it; Enter then writes that text back. A slider keeps its
 * number in the Slider itself and uses the input only to show it or to take a new one. Values that
 * arrive through OnUpdateValue are shown without raising anything.
 */
#include "devtools/kit/InputFields.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace Orvane::DevTools {
namespace {

// A failed parse becomes an empty Boxed, whose type differs from a number's; Accept relies on that
// to refuse it.
template <class Number>
Boxed BoxIfAny(std::optional<Number> number) {
    return number ? Boxed(*number) : Boxed();
}

template <class Field>
Field& CreateField(std::string_view piece, const Boxed& defaultValue, Node* parent) {
    auto& field = CreateControl<Field>(piece, parent);
    field.SetLabel(TextOf(defaultValue));
    return field;
}

}  // namespace

ORVANE_COMPONENT(RuntimeInputField, RuntimeControl, IsDelayedChanged, _input, _initial)
ORVANE_COMPONENT(RuntimeSlider, RuntimeControl, _slider, _input, _tooltip)
ORVANE_REGISTER(DragHotZoneManipulator)
ORVANE_REGISTER(RuntimeIntField)
ORVANE_REGISTER(RuntimeFloatField)
ORVANE_REGISTER(RuntimeStringField)
ORVANE_REGISTER(RuntimeIntSlider)

void RuntimeInputField::OnCreate() {
    RuntimeControl::OnCreate();
    Enter(_initial);
    _input->onEndEdit.Connect(this, [this](const std::string& text) { Enter(text); });
    _input->onValueChanged.Connect(this, [this](const std::string& text) {
        // While the player types, the input is not rewritten, so a half-typed number such as a
        // lone minus sign can stand until the edit ends and Enter restores the last accepted text.
        if (!IsDelayedChanged && Accept(text)) OnValueChanged.Raise(_value);
    });
}

bool RuntimeInputField::Accept(std::string_view text) {
    const Boxed value = Parse(text);
    // Refuses a failed parse, by its type, and also a value equal to the present one. In the
    // second case _shown keeps its old spelling: with 1.5 held and shown, entering 1.50 puts 1.5
    // back.
    if (value.index() != _value.index() || value == _value) return false;
    _value = value;
    _shown = text;
    return true;
}

void RuntimeInputField::Enter(std::string_view text) {
    const bool changed = Accept(text);
    // Written back whether or not the text was accepted, and without notice, so that the handler
    // for typing does not run on it.
    _input->SetValueWithoutNotify(_shown);
    if (changed) OnValueChanged.Raise(_value);
}

void RuntimeInputField::OnUpdateValue(const Boxed& value) {
    // Types are compared before the text is made, because a float 3 may read as 3, which an int
    // field could parse.
    if (value.index() == _value.index() && Accept(TextOf(value))) _input->SetValueWithoutNotify(_shown);
}

void DragHotZoneManipulator::OnDrag(const PointerEvent& event) {
    // Both ends of the move are converted to the node's own coordinates and then subtracted, so
    // the delta is in the node's units rather than the pointer's.
    const PointerEvent before{.position = event.position - event.delta};
    onMoved.Raise(event.LocalPosition(GetNode()).x - before.LocalPosition(GetNode()).x);
}

RuntimeIntField& RuntimeIntField::Create(int defaultValue, Node* parent) {
    return CreateField<RuntimeIntField>("RuntimeIntField", defaultValue, parent);
}

RuntimeFloatField& RuntimeFloatField::Create(float defaultValue, Node* parent) {
    return CreateField<RuntimeFloatField>("RuntimeFloatField", defaultValue, parent);
}

RuntimeStringField& RuntimeStringField::Create(std::string_view defaultValue, Node* parent) {
    return CreateField<RuntimeStringField>("RuntimeStringField", std::string(defaultValue), parent);
}

void RuntimeIntField::OnCreate() {
    RuntimeInputField::OnCreate();
    GetNode().Get<DragHotZoneManipulator>().onMoved.Connect(this, &RuntimeIntField::OnDraggableChangeValue);
}

// The fraction of the delta is dropped: from 10, a drag of 2.9 gives 12. The sum is made in 64
// bits, so it does not wrap at the end of the int range before it is parsed.
void RuntimeIntField::OnDraggableChangeValue(float delta) {
    // A sum beyond the range does not parse, so the number stops at its ends.
    Enter(ToString(Numeric() + static_cast<std::int64_t>(delta)));
}

Boxed RuntimeIntField::Parse(std::string_view text) const {
    return BoxIfAny(ParseInt(text));
}

void RuntimeFloatField::OnCreate() {
    RuntimeInputField::OnCreate();
    GetNode().Get<DragHotZoneManipulator>().onMoved.Connect(this, &RuntimeFloatField::OnDraggableChangeValue);
}

Boxed RuntimeFloatField::Parse(std::string_view text) const {
    return BoxIfAny(ParseFloat(text));
}

RuntimeSlider& RuntimeSlider::Create(std::string_view label, std::string_view tooltip, float min, float max,
                                     Node* parent) {
    auto& slider = CreateControl<RuntimeSlider>("RuntimeSlider", parent);
    slider.Set(label, tooltip, min, max);
    return slider;
}

RuntimeIntSlider& RuntimeIntSlider::Create(std::string_view label, std::string_view tooltip, int min, int max,
                                           Node* parent) {
    auto& slider = CreateControl<RuntimeIntSlider>("RuntimeIntSlider", parent);
    // The bounds are passed on as float, which holds every whole number exactly only up to
    // 16777216.
    slider.Set(label, tooltip, static_cast<float>(min), static_cast<float>(max));
    return slider;
}

void RuntimeSlider::Set(std::string_view label, std::string_view tooltip, float min, float max) {
    SetLabel(label);
    _tooltip = tooltip;
    SetRange(min, max);
    SetShowInputField(true);
}

void RuntimeSlider::OnCreate() {
    RuntimeControl::OnCreate();
    ShowNumber();
    _slider->onValueChanged.Connect(this, [this] {
        ShowNumber();
        OnValueChanged.Raise(Box(Value()));
    });
    _input->onEndEdit.Connect(this, [this](const std::string& text) {
        if (const auto number = ParseFloat(text); number && std::isfinite(*number)) SetValue(*number);
        // Runs even if the slider did not move, so that unreadable or infinite input is replaced
        // by the number still in force.
        ShowNumber();
    });
}

float RuntimeSlider::Value() const {
    return _slider->Value();
}

void RuntimeSlider::SetValue(float value) {
    _slider->SetValue(value);
}

void RuntimeSlider::SetRange(float min, float max) {
    _slider->SetRange(min, max);
    ShowNumber();
}

void RuntimeSlider::SetShowInputField(bool show) {
    _input->SetNodeActive(show);
}

void RuntimeSlider::OnUpdateValue(const Boxed& value) {
    // Box(0) has the type that this slider hands out, and any other type is ignored. The std::get
    // below needs that type to be int or float, as it throws on another.
    if (value.index() != Box(0).index()) return;
    const int* whole = std::get_if<int>(&value);
    _slider->SetValueWithoutNotify(whole ? static_cast<float>(*whole) : std::get<float>(value));
    ShowNumber();
}

void RuntimeSlider::ShowNumber() {
    // At most three decimals are shown, so 0.12345 reads 0.123 and 2 reads 2; the slider's own
    // value is not rounded.
    _input->SetValueWithoutNotify(ToString(Value(), "0.###"));
}

}  // namespace Orvane::DevTools
