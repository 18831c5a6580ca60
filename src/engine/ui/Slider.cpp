#include "engine/ui/Slider.h"

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(Slider, Control, _fill, _handle, _value, _minValue, _maxValue, _wholeNumbers, _vertical)

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A gauge is often fed a quotient, and nought of nought is an empty gauge.
    if (std::isnan(value)) value = _minValue;
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _minValue, std::max(_minValue, _maxValue));
    Show();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(_minValue, _maxValue, fraction));
}

void Slider::OnCreate() {
    SetValueWithoutNotify(_value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!_handle || !IsInteractable()) return;
    const auto axis = _vertical ? &Vec2::y : &Vec2::x;
    const Node& track = *_handle->Parent();
    SetNormalizedValue((event.LocalPosition(track) - track.LocalRect().min).*axis / track.Size().*axis);
}

void Slider::Show() {
    const auto along = _vertical ? &Vec2::y : &Vec2::x;
    const auto across = _vertical ? &Vec2::x : &Vec2::y;
    const float fraction = NormalizedValue();
    if (_fill) {
        // A fill shorter than it is thick would crush its round ends, and one as long as it is thick is a blob in the
        // middle of a short gauge: below that length the round end is cut off, growing from the start of the track.
        const float track = _fill->Parent()->Size().*along;
        const float shortest = track > 0 ? Clamp01((_fill->Size().*across - _fill->SizeDelta().*along) / track) : 0;
        Vec2 reach = _fill->AnchorMax();
        reach.*along = std::max(fraction, shortest);
        _fill->SetAnchors(_fill->AnchorMin(), reach);
        _fill->SetActive(fraction > 0);
        if (auto* image = _fill->TryGet<Image>()) {
            image->fillMethod = _vertical ? FillMethod::Bottom : FillMethod::Left;
            image->fillAmount = fraction < shortest ? fraction / shortest : 1;
        }
    }
    if (_handle) {
        Vec2 min = _handle->AnchorMin();
        Vec2 max = _handle->AnchorMax();
        min.*along = max.*along = fraction;
        _handle->SetAnchors(min, max);
    }
}

}  // namespace Orvane
