#pragma once

#include "devtools/kit/Kit.h"
#include "engine/ui/Pointer.h"

namespace Orvane {
class InputField;
class Slider;
}  // namespace Orvane

namespace Orvane::DevTools {

/// A captioned line of text that reports a value.
class RuntimeInputField : public RuntimeControl, public IReactiveValueChangedCallback {
public:
    /// Typed text counts only once it is confirmed or the field is left.
    bool IsDelayedChanged = true;

    /// Takes `text` as if it had been typed: a new value is shown and raised, anything else changes nothing.
    void Enter(std::string_view text);
    void OnUpdateValue(const Boxed& value) final;
    void Describe(Fields& fields) override;

protected:
    explicit RuntimeInputField(Boxed value) : _value(std::move(value)) {}
    void OnCreate() override;

    Boxed _value;

private:
    /// Empty for a text that is no value of the field's type.
    virtual Boxed Parse(std::string_view text) const = 0;
    bool Accept(std::string_view text);

    Handle<InputField> _input;
    std::string _initial;
    std::string _shown;
};

/// Reports how far each move of a sideways drag on its node goes, in the node's units.
class DragHotZoneManipulator : public Component, public IDragHandler {
public:
    Signal<float> onMoved;

private:
    bool AcceptsDrag(const PointerEvent& event) const override { return event.IsHorizontal(); }
    void OnDrag(const PointerEvent& event) override;
};

class RuntimeIntField final : public RuntimeInputField {
public:
    RuntimeIntField() : RuntimeInputField(0) {}
    /// A field captioned with `defaultValue`; its number is 0 until one is entered.
    static RuntimeIntField& Create(int defaultValue, Node* parent = nullptr);

    int Numeric() const { return std::get<int>(_value); }
    void SetNumeric(int number) { Enter(TextOf(number)); }
    /// A move of less than one unit changes nothing.
    void OnDraggableChangeValue(float delta);

private:
    void OnCreate() override;
    Boxed Parse(std::string_view text) const override;
};

class RuntimeFloatField final : public RuntimeInputField {
public:
    RuntimeFloatField() : RuntimeInputField(0.f) {}
    /// A field captioned with `defaultValue`; its number is 0 until one is entered.
    static RuntimeFloatField& Create(float defaultValue, Node* parent = nullptr);

    float Numeric() const { return std::get<float>(_value); }
    void SetNumeric(float number) { Enter(TextOf(number)); }
    void OnDraggableChangeValue(float delta) { SetNumeric(Numeric() + delta); }

private:
    void OnCreate() override;
    Boxed Parse(std::string_view text) const override;
};

class RuntimeStringField final : public RuntimeInputField {
public:
    RuntimeStringField() : RuntimeInputField(std::string()) {}
    /// A field captioned with `defaultValue`; its text is empty until one is entered.
    static RuntimeStringField& Create(std::string_view defaultValue, Node* parent = nullptr);

    const std::string& InputString() const { return std::get<std::string>(_value); }

private:
    Boxed Parse(std::string_view text) const override { return std::string(text); }
};

/// A captioned slider, with a box in which its number can be typed.
class RuntimeSlider : public RuntimeControl, public IReactiveValueChangedCallback {
public:
    /// A slider from `min` to `max` captioned `label`, with its input box shown.
    static RuntimeSlider& Create(std::string_view label, std::string_view tooltip, float min, float max,
                                 Node* parent = nullptr);

    /// What the slider is for, kept for the page that shows it; the kit shows no tooltips of its own.
    const std::string& Tooltip() const { return _tooltip; }
    float Value() const;
    /// Raises OnValueChanged when the value changes.
    void SetValue(float value);
    void SetRange(float min, float max);
    void SetShowInputField(bool show);
    void OnUpdateValue(const Boxed& value) final;

    void Describe(Fields& fields) override;

protected:
    /// What Create gives a slider of either kind.
    void Set(std::string_view label, std::string_view tooltip, float min, float max);

private:
    void OnCreate() final;
    virtual Boxed Box(float value) const { return value; }
    void ShowNumber();

    Handle<Slider> _slider;
    Handle<InputField> _input;
    std::string _tooltip;
};

class RuntimeIntSlider final : public RuntimeSlider {
public:
    static RuntimeIntSlider& Create(std::string_view label, std::string_view tooltip, int min, int max,
                                    Node* parent = nullptr);

private:
    Boxed Box(float value) const override { return static_cast<int>(value); }
};

}  // namespace Orvane::DevTools
