/*
 * Builds tweens by starting a timeline on the target with a function that takes the progress and
 * writes a value. Most property tweens go through `Change`, which pairs a getter with a setter;
 * `ChangeMember` and `ChangeAxis` adapt plain fields and single coordinates to it. `Value`, `Call`
 * and `Sequence` start timelines directly. The kill and query functions search the active
 * timelines by target, so they need no handle.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Typewriter.h"

namespace Orvane::Tweens {
namespace {

/// Blends from what `get` gives on the first frame to exactly `to`. A timeline blends only while its target lives.
template <class Target, class Value, class Getter, class Setter>
Tween Change(Target& target, Value to, float seconds, Getter get, Setter set) {
    // The closure refers to the target but copies everything else, and is mutable because it holds
    // the start value between frames.
    return Tween(Timeline::Start(target, seconds, [=, &target, from = std::optional<Value>()](float progress) mutable {
        // Read on the first call and not when the tween is made, so a tween that waits in a
        // sequence starts from what the parts before it left. It is never reset, so repeated plays
        // share one start value.
        if (!from) from = std::invoke(get, target);
        // Passes `to` itself at the end, since a computed blend could miss it by a rounding error.
        std::invoke(set, target, progress == 1 ? to : Lerp(*from, to, progress));
    }));
}

// For plain fields without a setter. `std::invoke` reads through the member pointer, so it serves
// as the getter as it is.
template <class Target, class Value>
Tween ChangeMember(Target& target, Value Target::* member, Value to, float seconds) {
    return Change(target, to, seconds, member, [=](Target& object, Value value) { object.*member = value; });
}

/// The same for one axis of a position, leaving the other to whoever else moves it.
Tween ChangeAxis(Node& node, float Vec2::* axis, float to, float seconds, Vec2 (Node::*get)() const,
                 void (Node::*set)(Vec2)) {
    return Change(
        node, to, seconds, [=](const Node& target) { return (target.*get)().*axis; },
        [=](Node& target, float value) {
            // Fetches the whole position anew on each frame. With one kept from the start, an X
            // tween and a Y tween on the same node would undo each other's steps.
            Vec2 position = (target.*get)();
            position.*axis = value;
            (target.*set)(position);
        });
}

}  // namespace

Tween Move(Node& node, Vec2 worldPosition, float seconds) {
    return Change(node, worldPosition, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween MoveLocal(Node& node, Vec2 localPosition, float seconds) {
    return Change(node, localPosition, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveLocalX(Node& node, float x, float seconds) {
    return ChangeAxis(node, &Vec2::x, x, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveLocalY(Node& node, float y, float seconds) {
    return ChangeAxis(node, &Vec2::y, y, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds) {
    return Change(node, anchoredPosition, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween MoveAnchoredX(Node& node, float x, float seconds) {
    return ChangeAxis(node, &Vec2::x, x, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween MoveAnchoredY(Node& node, float y, float seconds) {
    return ChangeAxis(node, &Vec2::y, y, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return Change(node, scale, seconds, &Node::Scale, [](Node& target, Vec2 value) { target.SetScale(value); });
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, {scale, scale}, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return Change(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Resize(Node& node, Vec2 size, float seconds) {
    return Change(node, size, seconds, &Node::Size, &Node::SetSize);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return ChangeMember(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Change(graphic, alpha, seconds, [](const Graphic& target) { return target.color.a; }, &Graphic::SetAlpha);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    // Blends all of the colour, alpha included, so it competes with a `Fade` running on the same
    // graphic.
    return ChangeMember(graphic, &Graphic::color, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return ChangeMember(image, &Image::fillAmount, amount, seconds);
}

Tween Type(Text& text, std::string_view message, float seconds, std::string_view scramble) {
    // The typewriter copies both texts into pieces, so the views need to last only for this call.
    // The closure is mutable because `At` draws random numbers.
    auto type = [&text, typewriter = Typewriter(message, scramble)](float progress) mutable {
        text.SetText(typewriter.At(progress));
    };
    // The default ease slows towards the end, which would make the typing uneven.
    return Value(text, 0, 1, seconds, std::move(type)).SetEase(Ease::Linear);
}

Tween Value(Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    // Unlike in `Change`, the start is fixed by the caller. `std::lerp` gives exactly `to` at
    // progress 1. `set` must hold a function, as it is called without a check.
    return Tween(Timeline::Start(target, seconds,
                                 [=, set = std::move(set)](float progress) { set(std::lerp(from, to, progress)); }));
}

Tween Call(Object& target, float seconds, std::function<void()> callback) {
    // The timeline blends nothing; it only runs out. The callback takes the completion slot, so
    // calling `OnComplete` on the returned tween replaces it.
    return Tween(Timeline::Start(target, seconds)).OnComplete(std::move(callback));
}

Orvane::Sequence Sequence(Object& target) {
    // Starts with zero length and no blend; the parts are added through the returned handle.
    return Orvane::Sequence(Timeline::Start(target, 0));
}

void Kill(const Object& target) {
    // Goes through all of them, since one target may have several tweens at once.
    for (const auto& timeline : Timeline::Active())
        if (timeline->Targets(target)) timeline->Kill();
}

void KillAll() {
    for (const auto& timeline : Timeline::Active()) timeline->Kill();
}

bool IsTweening(const Object& target) {
    return std::ranges::any_of(Timeline::Active(), [&](const auto& timeline) { return timeline->Targets(target); });
}

}  // namespace Orvane::Tweens
