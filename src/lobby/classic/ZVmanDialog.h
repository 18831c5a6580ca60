#pragma once

#include "engine/ui/Pointer.h"

namespace Orvane {
class Animator;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// The mascot's speech bubble: one line about the last game, for a while or until it is tapped.
class ZVmanDialog : public Component, public IPressHandler {
public:
    void Hide();

    void OnPointerUp(const PointerEvent&) override { Hide(); }
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Text> _text;
    Handle<Node> _tailRt;
    Handle<Animator> _animator;
    bool _hiding = false;
};

}  // namespace Orvane::UI
