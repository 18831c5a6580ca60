#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Orvane {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class Text;

/// Starts tweens. The first argument is the target: the tween ends with it, and `Kill(target)` finds it. Switching a
/// target off does not stop its tweens. See docs/engine/animation.md.
namespace Tweens {

Tween Move(Node& node, Vec2 worldPosition, float seconds);
Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
Tween MoveLocalX(Node& node, float x, float seconds);
Tween MoveLocalY(Node& node, float y, float seconds);
Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds);
Tween MoveAnchoredX(Node& node, float x, float seconds);
Tween MoveAnchoredY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
/// To that very number, so from 0 to 720 is two turns.
Tween Rotate(Node& node, float degrees, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
/// Types `message` out at an even pace, keeping rich-text tags whole. With `scramble`, the characters yet to come
/// flicker through those of that text.
Tween Type(Text& text, std::string_view message, float seconds, std::string_view scramble = {});

/// Any number: `set` gets it on every frame, and exactly `to` on the last.
Tween Value(Object& target, float from, float to, float seconds, std::function<void(float)> set);
/// Calls `callback` after `seconds`.
Tween Call(Object& target, float seconds, std::function<void()> callback);
Orvane::Sequence Sequence(Object& target);

/// A node and each of its components are targets of their own.
void Kill(const Object& target);
void KillAll();
bool IsTweening(const Object& target);

}  // namespace Tweens
}  // namespace Orvane
