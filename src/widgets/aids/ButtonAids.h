#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Orvane {
class Button;
class Graphic;
class Image;
}  // namespace Orvane

// Small components that follow a button's presses or its state.
namespace Orvane::UI {

/// Makes its node a button that sinks deeper than others.
class PressScaleButton : public Component {
    void OnCreate() override;
};

/// Plays the node's TweenPlayers forward on a press and back on its release.
class TriggerTween : public Component, public IPressHandler {
protected:
    void OnPointerDown(const PointerEvent&) override { Play(true); }
    void OnPointerUp(const PointerEvent&) override { Play(false); }
    void Play(bool forward) const;
};

/// The same, but not while the node's button is disabled.
class ButtonTween : public TriggerTween {
public:
    bool IsPointerDown() const { return _isPointerDown; }
    /// Ends a press that is under way.
    void PointerUp();

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { PointerUp(); }

    bool _isPointerDown = false;
};

/// Greys an image and switches its gradient off. Activating brings back the gradient alone.
class ButtonLink : public Component {
public:
    Handle<Image> img;

    void SetActive(bool active);
    void Describe(Fields& fields) override;
};

/// Watches the node's button, and applies its state in the first frame and at every change.
class InteractableWatch : public Component {
protected:
    virtual void Apply(bool interactable) = 0;

private:
    void OnCreate() final;
    void Update() final;

    Handle<Button> _button;
    std::optional<bool> _interactable;
};

class UI_ButtonChangeColorByInteractable final : public InteractableWatch {
public:
    Color interactableColor;
    Color nonInteractableColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Handle<Graphic>> graphics;
    /// Tints every active graphic below, in place of the listed ones.
    bool isAllChild = false;
    bool withoutSelf = false;

    void Describe(Fields& fields) override;

private:
    void Apply(bool interactable) override;
};

/// Draws the node without colour while its button is disabled: the engine's one other material.
class UI_ButtonChangeMaterialByInteractable final : public InteractableWatch {
    void Apply(bool interactable) override;
};

/// Shows `goInteractable` while the button is *not* interactable.
class UI_ButtonEnableObjectByInteractable final : public InteractableWatch {
public:
    Handle<Node> goInteractable;

    void Describe(Fields& fields) override;

private:
    void Apply(bool interactable) override;
};

}  // namespace Orvane::UI
