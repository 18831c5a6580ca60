#pragma once

#include "engine/ui/Control.h"

namespace Orvane {

/// A window onto its larger child "content", which follows drags and the wheel, glides on, and springs back from
/// beyond its ends. It clips, and runs on real time. Disabled, it leaves the content where code puts it.
class ScrollView : public Control, public IDragHandler, public IWheelHandler {
public:
    /// Raised with the normalised position in every frame in which the content has moved.
    Signal<Vec2> onValueChanged;
    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    bool horizontal = false;
    bool vertical = true;
    /// Whether it can be pulled beyond its ends.
    bool elastic = true;
    bool inertia = true;

    Node& Content() const { return *_content; }
    bool IsDragging() const { return _dragging; }
    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement();

    /// (0, 1) shows the content's top left corner and (1, 0) its bottom right.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, so they can follow straight on filling it.
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float position);
    void SetHorizontalPosition(float position);
    /// Brings a node of the content as near to the middle of the view as the ends allow.
    void ScrollTo(const Node& target);

    bool OnPotentialDrag(const PointerEvent& event) override;
    /// When it scrolls the way the finger goes, or no view around it does.
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

protected:
    // A subclass that overrides one of these calls it too.
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Puts the content's anchored position as near to `position` as the ends allow, at rest.
    void JumpTo(Vec2 position);

private:
    /// The anchored positions between which the content rests.
    Rect Travel() const;
    bool ScrollsAlong(const PointerEvent& event) const;
    void Glide();

    Handle<Node> _content;
    Vec2 _velocity;
    /// What is left of the way that the wheel has asked for.
    Vec2 _wheelTravel;
    Vec2 _dragOrigin;
    Vec2 _contentOrigin;
    Vec2 _lastPosition;
    bool _dragging = false;
};

}  // namespace Orvane
