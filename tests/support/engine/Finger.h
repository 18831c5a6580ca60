#pragma once

#include "engine/scene/Node.h"

/// A finger for tests. It goes through the real input and hit test, and steps the frames that each gesture takes.
namespace Orvane::Finger {

/// The middle of a node, in screen pixels.
Vec2 At(const Node& node);

void Press(Vec2 position);
/// In even steps from where the finger is.
void MoveTo(Vec2 position, int frames = 10);
void Release();
void Tap(Vec2 position);
inline void Tap(const Node& node) {
    Tap(At(node));
}
inline void Tap(const Component& component) {
    Tap(component.GetNode());
}

}  // namespace Orvane::Finger
