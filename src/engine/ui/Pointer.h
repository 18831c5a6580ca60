#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Orvane {

/// What the finger is doing. Positions are screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last frame.
    Vec2 delta;
    /// Notches; positive is away from the player.
    float wheel = 0;

    /// `position` in the space of `node`.
    Vec2 LocalPosition(const Node& node) const;
    /// Whether the finger has come further sideways than up or down since the press.
    bool IsHorizontal() const;
};

/// For a component that takes presses. They go to the nearest node, from the one that was hit upward, that has one.
class IPressHandler {
public:
    virtual bool AcceptsPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press: on release, and also when a drag elsewhere, a block or a pause takes the finger away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted where it came down, and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

/// For a component that takes drags. They go to the nearest node, from the one that was hit upward, that accepts.
class IDragHandler {
public:
    /// Hears of every press below it. True when the press only caught it in motion, and is to press nothing.
    virtual bool OnPotentialDrag(const PointerEvent&) { return false; }
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// For a component that takes the wheel.
class IWheelHandler {
public:
    /// False passes it on upward.
    virtual bool OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Hands the finger to the interface, once a frame before Update.
namespace Pointer {

/// Joins the frame loop. The application calls it, and so does every control when it is made.
void Start();

/// The topmost node that takes presses at a screen position, blocked or not; null when there is none.
Node* HitTest(Vec2 screenPosition);
/// The upright rectangle round a node, in screen pixels.
Rect ScreenRectOf(const Node& node);
/// The node whose handlers get a press on `hit`; null when there is none.
Node* ReceiverOf(Node* hit);
/// Whether the finger is on the interface rather than on the board.
bool IsOverInterface();
/// Whether any InputBlock lives.
bool IsBlocked();
/// Whether a block keeps input from `node`.
bool IsBlocked(const Node& node);
/// Raised on every press with the node that was hit; null when there is none, or it is blocked.
Signal<Node*>& OnAnyPress();

}  // namespace Pointer

/// Keeps all input from the interface for as long as it lives. A press that is under way ends without a click.
class [[nodiscard]] InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
};

/// Lets its subtree take input through any InputBlock: for what the device shows over the game.
class InputBlockExemption : public Component {};

/// Offers a node's presses and drags as signals. It takes drags only while one of their signals has a handler.
class PointerTrigger : public Component, public IPressHandler, public IDragHandler {
public:
    PointerTrigger() { Pointer::Start(); }

    Signal<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    bool AcceptsDrag(const PointerEvent&) const override;
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

}  // namespace Orvane
