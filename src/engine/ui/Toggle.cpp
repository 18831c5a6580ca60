/*
 * Clicks go through SetOn, which raises onValueChanged only on a change, while creation applies
 * the stored state to both nodes silently.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(Toggle, Button, _on, _off, _isOn)

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_on) _on->SetActive(on);
    if (_off) _off->SetActive(!on);
}

void Toggle::OnCreate() {
    SetOnWithoutNotify(_isOn);
}

void Toggle::OnClicked() {
    SetOn(!_isOn);
    Button::OnClicked();
}

}  // namespace Orvane
