#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace Orvane {

/// A rectangle that can be clicked. It sinks while it is pressed and greys while it is not interactable, without
/// touching the node's scale or colours, so animations of those go on undisturbed.
class Button : public Control, public IPressHandler {
public:
    Signal<> onClick;
    /// Raised for every button, before its own onClick.
    static Signal<Button&>& OnAnyClick();

    /// The sound of a click; empty for none.
    std::string sound = "common_button";
    /// How large it is drawn while pressed; 1 for a backdrop that must not move.
    float pressedScale = 0.93f;
    bool greyWhenDisabled = true;

    bool IsPressed() const { return _pressed; }
    /// Does what a tap does, unless the button is out of play or not interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Decorate(DrawState& state) const override;
    void Describe(Fields& fields) override;

protected:
    /// What a click does; raises onClick.
    virtual void OnClicked();
    void OnDisable() override;

private:
    void LateUpdate() final;
    void PlayState();

    /// Plays the states "Normal", "Pressed" and "Disabled" of the node's Animator, as far as it has them.
    bool _animated = false;
    bool _pressed = false;
    /// The last press found it interactable, and it has stayed in play since.
    bool _armed = false;
    /// From 0 at rest to 1 fully sunk.
    float _sink = 0;
    std::string_view _state;
};

}  // namespace Orvane
