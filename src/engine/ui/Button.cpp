/*
 * Turns pointer events into clicks and shows the press by changing only the draw state. The
 * pointer handlers set flags, `LateUpdate` moves the sink value towards them, and `Decorate` reads
 * it when drawing.
 */
#include "engine/ui/Button.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"

namespace Orvane {
namespace {

constexpr float SinkSeconds = 0.04f;
constexpr float RiseSeconds = 0.1f;

struct AnyButton {
    Signal<Button&> onClick;
};

}  // namespace

ORVANE_COMPONENT(Button, Control, sound, pressedScale, greyWhenDisabled, _animated)

Signal<Button&>& Button::OnAnyClick() {
    return Global<AnyButton>().onClick;
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnAnyClick().RaiseGuarded(*this);
    OnClicked();
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressed = _armed = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Leaves `_armed` set, so a click that arrives after the release still counts.
    _pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_armed) Click();
}

void Button::Decorate(DrawState& state) const {
    state.grey = state.grey || (greyWhenDisabled && !IsSwitchedOn());
    if (_sink == 0) return;
    // About the middle, wherever the pivot is.
    const float scale = Lerp(1, pressedScale, _sink);
    Node::Placement& placement = state.placement;
    // The offset keeps the centre in place: at a scale of 0.93, a centre at x = 100 lands on 93 +
    // 7 = 100.
    placement.transform = placement.transform * Affine{{scale, 0}, {0, scale}, placement.rect.Center() * (1 - scale)};
}

void Button::OnClicked() {
    onClick.Raise();
}

void Button::OnDisable() {
    _pressed = _armed = false;
    _sink = 0;
    // Forgetting the state makes the animator play it again when the button returns.
    _state = {};
}

void Button::LateUpdate() {
    // A frame of 0.02 s adds 0.5 while pressed and takes off 0.2 after release. Unscaled time
    // keeps this going while the game is paused.
    _sink = Clamp01(_sink + Time::UnscaledDelta / (_pressed ? SinkSeconds : -RiseSeconds));
    if (_animated) PlayState();
}

void Button::PlayState() {
    const std::string_view state = !IsSwitchedOn() ? "Disabled" : _pressed ? "Pressed" : "Normal";
    // Recorded even if the animator lacks the state, so the lookup happens once per change. The
    // view stays valid because it points at literals.
    if (std::exchange(_state, state) == state) return;
    if (auto& animator = GetNode().Get<Animator>(); animator.HasState(state)) animator.Play(state);
}

}  // namespace Orvane
