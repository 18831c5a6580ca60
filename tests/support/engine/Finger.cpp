/*
 * Turns gestures into fed input, with a frame stepped after each change so that the game sees them
 * one at a time. Nothing is stored here: MoveTo and Release start from the position that Input
 * holds.
 */
#include "support/engine/Finger.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Input.h"
#include "engine/ui/Pointer.h"

namespace Orvane {

Vec2 Finger::At(const Node& node) {
    return Pointer::ScreenRectOf(node).Center();
}

void Finger::Press(Vec2 position) {
    Input::FeedPress(position);
    FrameLoop::Step();
}

void Finger::MoveTo(Vec2 position, int frames) {
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames, a move from 0 to 100 feeds 10, 20 and so on, and ends exactly on 100.
        Input::FeedMove(Lerp(from, position, static_cast<float>(frame) / static_cast<float>(frames)));
        FrameLoop::Step();
    }
}

void Finger::Release() {
    Input::FeedRelease(Input::PointerPosition());
    FrameLoop::Step();
}

void Finger::Tap(Vec2 position) {
    Press(position);
    Release();
}

}  // namespace Orvane
