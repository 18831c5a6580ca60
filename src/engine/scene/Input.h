#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Orvane {

/// The surface that the game is drawn on, in pixels from its bottom left corner.
namespace Screen {

/// 1080 x 1920 until the host says otherwise.
Vec2 Size();
void SetSize(Vec2 size);
Signal<>& OnResized();

/// The narrowest and the widest shapes, width over height, that the game's pages are laid out for.
inline constexpr float NarrowestShape = 1080.f / 2400, WidestShape = 1536.f / 2048;

/// The part of a window of that many pixels that the game is drawn in, from its top left corner in whole pixels: all
/// of it, unless the window is narrower or wider than those shapes, when the game keeps to the middle between bars.
Rect Letterbox(Vec2 window);

}  // namespace Screen

/// Something that the player typed.
struct TextEvent {
    enum class Kind { Text, Composition, Backspace, Delete, Left, Right, Home, End, Submit };

    Kind kind = Kind::Text;
    /// What was typed, or what the input method is still composing.
    std::string text;
};

/// What the player does, frame by frame: one finger, the back key, the wheel and typing. Positions are screen pixels.
namespace Input {

/// What presses: a finger slips as it is lifted, a mouse lets go where it rests.
enum class PointerDevice { Touch, Mouse };

/// The finger came down in this frame. A press and its release never share a frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();
/// What made the last press.
PointerDevice PointerKind();
/// Notches turned in this frame; positive is away from the player.
float Wheel();
std::span<const TextEvent> Typed();
bool BackPressed();
/// Keeps this frame's back key from everyone who looks later.
void ConsumeBack();

/// Whether a text field has the focus, so that the host can offer an input method.
bool WantsText();
void SetWantsText(bool wanted);

// The host feeds these; they show from the next frame on.
void FeedPress(Vec2 position, PointerDevice device = PointerDevice::Touch);
void FeedMove(Vec2 position);
void FeedRelease(Vec2 position);
void FeedWheel(float notches);
void FeedText(TextEvent event);
void FeedBack();

}  // namespace Input
}  // namespace Orvane
