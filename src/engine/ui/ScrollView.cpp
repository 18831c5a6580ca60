/*
 * Moves a content node within its parent, the view, by setting its anchored position. A drag
 * places the content directly, while the wheel and a fling leave a remaining way and a speed that
 * LateUpdate works off through Glide. Travel works out the range of resting positions afresh from
 * the current layout, and Nearest holds a position to it. LateUpdate also measures the drag's
 * speed and reports movement, both by comparing with the position of the frame before.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/render/Clip.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace Orvane {
namespace {

/// What is left of a glide's speed after a frame.
constexpr float GlideRetention = 0.967f;
/// The same beyond an end.
constexpr float OverrunRetention = 0.6f;
/// The share of the remaining way that the spring and the wheel cover in a frame.
constexpr float Approach = 0.22f;
/// How much one frame of a drag counts toward the speed of the fling.
constexpr float FlingWeight = 0.35f;
// In units a second. Retention alone never brings a speed to zero, so a slower glide is stopped
// outright.
constexpr float RestSpeed = 8;
// A way shorter than this is covered at once, since taking a share of the rest would never arrive.
constexpr float RestDistance = 0.25f;
/// Above this speed a press is meant to stop the list, not to press what happens to pass by.
constexpr float CatchSpeed = 400;
constexpr float WheelStep = 180;

Vec2 Nearest(Vec2 point, const Rect& area) {
    return {std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
}

/// How far a pull of `distance` beyond an end moves the content: ever less, and never a whole view.
float Stretch(float distance, float view) {
    constexpr float Give = 0.55f;
    // In a view of 1000, a pull of 100 moves the content about 52 and one of 1000 about 355. The
    // sign is that of the distance.
    return view > 0 ? distance * Give * view / (std::abs(distance) * Give + view) : 0;
}

/// Not by way of the world, where a popup that is only just popping in has no size.
Node::Placement PlacementWithin(const Node& node, const Node& ancestor) {
    if (&node == &ancestor || !node.Parent()) return {node.LocalRect(), Affine{}};
    return node.PlaceIn(PlacementWithin(*node.Parent(), ancestor));
}

}  // namespace

ORVANE_COMPONENT(ScrollView, Control, _content, horizontal, vertical, elastic, inertia)

void ScrollView::StopMovement() {
    _velocity = _wheelTravel = {};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 gone = travel.max - _content->AnchoredPosition();
    // Not clamped, so stretched content reads below 0 or above 1. An axis without travel answers
    // as the top left corner does.
    return {travel.Width() > 0 ? gone.x / travel.Width() : 0, travel.Height() > 0 ? gone.y / travel.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Travel reads the sizes that the layout sets, so the layout has to come first.
    Layout::Rebuild(GetNode());
    const Rect travel = Travel();
    JumpTo(travel.max - travel.Size() * position);
}

void ScrollView::SetVerticalPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::ScrollTo(const Node& target) {
    Layout::Rebuild(GetNode());
    const Node& view = *_content->Parent();
    const Node::Placement placed = PlacementWithin(target, view);
    // The placement includes where the content is now, so the gap between the two centres is added
    // to the present position. JumpTo cuts it off at the ends.
    JumpTo(_content->AnchoredPosition() + view.LocalRect().Center() - placed.transform.Point(placed.rect.Center()));
}

void ScrollView::JumpTo(Vec2 position) {
    StopMovement();
    const Vec2 now = _content->AnchoredPosition();
    const Vec2 target = Nearest(position, Travel());
    _content->SetAnchoredPosition({horizontal ? target.x : now.x, vertical ? target.y : now.y});
    // The origin of a running drag moves along, or the next OnDrag would pull the content back to
    // where it was. An axis that is switched off adds nothing.
    _contentOrigin += _content->AnchoredPosition() - now;
}

bool ScrollView::OnPotentialDrag(const PointerEvent&) {
    // Read before StopMovement clears it.
    const bool caught = _velocity.Length() > CatchSpeed;
    StopMovement();
    return caught;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    if (!IsInteractable() || !(horizontal || vertical)) return false;
    if (ScrollsAlong(event)) return true;
    // A vertical list within an enabled horizontal pager leaves a sideways drag to the pager.
    // Without one it takes the drag, though only its own axis moves.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent())
        if (const auto* outer = node->TryGet<ScrollView>(); outer && outer->IsEnabled() && outer->ScrollsAlong(event))
            return false;
    return true;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // Measured in the view and not in the content, which moves under the pointer during the drag.
    _dragOrigin = event.LocalPosition(*_content->Parent());
    _contentOrigin = _content->AnchoredPosition();
    onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Node& view = *_content->Parent();
    // Counted from the start of the drag and not from the last event, so clamping and stretching
    // do not build up.
    const Vec2 wanted = _contentOrigin + event.LocalPosition(view) - _dragOrigin;
    Vec2 target = Nearest(wanted, Travel());
    if (elastic) {
        const Vec2 beyond = wanted - target;
        target += {Stretch(beyond.x, view.Size().x), Stretch(beyond.y, view.Size().y)};
    }
    const Vec2 now = _content->AnchoredPosition();
    _content->SetAnchoredPosition({horizontal ? target.x : now.x, vertical ? target.y : now.y});
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(_dragging, false)) return;
    // Otherwise the speed that LateUpdate measured carries on into Glide. Springing back needs no
    // speed and happens either way.
    if (!inertia) StopMovement();
    onEndDrag.Raise();
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    if (!IsInteractable() || !(horizontal || vertical)) return false;
    if (_dragging) return true;
    _velocity = {};
    // With both axes on, the wheel scrolls vertically.
    const Vec2 step = (vertical ? Vec2{0, -WheelStep} : Vec2{WheelStep, 0}) * event.wheel;
    const Vec2 now = _content->AnchoredPosition();
    // Notches add up with what is left of earlier ones, cut off at the ends: with 100 left, a step
    // of 180 and only 200 to the end, 200 remain.
    const Vec2 way = Nearest(now + _wheelTravel + step, Travel()) - now;
    _wheelTravel = vertical ? Vec2{0, way.y} : Vec2{way.x, 0};
    return true;
}

void ScrollView::OnCreate() {
    Node& view = *_content->Parent();
    if (!view.TryGet<Clip>()) view.Add<Clip>();
    // Keeps the first LateUpdate from taking the starting position for a movement.
    _lastPosition = _content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (_dragging) {
        // A running average: at a steady 1000 it reads 350, then 577.5. A pointer held still
        // before letting go lets it die away.
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / Time::UnscaledDelta, FlingWeight);
    } else {
        Glide();
    }
    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) onValueChanged.Raise(NormalizedPosition());
}

Rect ScrollView::Travel() const {
    const Rect view = _content->Parent()->LocalRect();
    const Rect own = _content->LocalRect();
    const Vec2 anchor = _content->LocalPosition() - _content->AnchoredPosition();
    const Vec2 spare = view.Size() - own.Size() * _content->Scale();
    // The position at which the bottom left corners meet. Content smaller than the view rests by its pivot.
    const Vec2 max = view.min - anchor - own.min * _content->Scale() +
                     Vec2{std::max(spare.x, 0.f), std::max(spare.y, 0.f)} * _content->Pivot();
    // A view of 400 and content of 1000 give a spare of -600, so min lies 600 below max. Content
    // that fits gives min equal to max, which leaves no travel and keeps the bounds in order for
    // std::clamp.
    return {max + Vec2{std::min(spare.x, 0.f), std::min(spare.y, 0.f)}, max};
}

bool ScrollView::ScrollsAlong(const PointerEvent& event) const {
    return event.IsHorizontal() ? horizontal : vertical;
}

void ScrollView::Glide() {
    const Rect travel = Travel();
    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : {&Vec2::x, &Vec2::y}) {
        if (!(axis == &Vec2::x ? horizontal : vertical)) continue;
        float& speed = _velocity.*axis;
        float& wheel = _wheelTravel.*axis;
        // Of 180 the first frame covers 39.6 and leaves 140.4.
        const float wheelStep = std::abs(wheel) < RestDistance ? wheel : wheel * Approach;
        wheel -= wheelStep;
        position.*axis += speed * Time::UnscaledDelta + wheelStep;

        // Zero between the ends, otherwise the signed way back to the nearer one.
        const float back = (Nearest(position, travel) - position).*axis;
        position.*axis += elastic && std::abs(back) > RestDistance ? back * Approach : back;
        // Per frame, 1000 falls to 967 between the ends but to 600 beyond them, so a fling does
        // not fight the spring for long.
        speed *= back == 0 ? GlideRetention : OverrunRetention;
        if (std::abs(speed) < RestSpeed) speed = 0;
    }
    _content->SetAnchoredPosition(position);
}

}  // namespace Orvane
