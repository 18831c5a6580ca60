#pragma once

#include "engine/ui/Control.h"

namespace Orvane {

/// A value between two bounds, shown by how far the descendant "fill" reaches across its parent. With a descendant
/// "handle" the player can drag it; without one it is a plain gauge, which presses pass through.
class Slider : public Control, public IPressHandler, public IDragHandler {
public:
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    /// From 0 at the lower bound to 1 at the upper.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool CatchesPointer() const override { return !!_handle; }
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool AcceptsPress() const override { return CatchesPointer(); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    bool AcceptsDrag(const PointerEvent&) const override { return CatchesPointer() && IsInteractable(); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void LateUpdate() override { Show(); }

    void Follow(const PointerEvent& event);
    void Show();

    OptionalHandle<Node> _fill;
    OptionalHandle<Node> _handle;
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    /// Runs from bottom to top.
    bool _vertical = false;
};

}  // namespace Orvane
