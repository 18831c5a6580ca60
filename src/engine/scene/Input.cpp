/*
 * Gathers what the host feeds and shows it to the game as one picture per frame, and keeps the
 * size of the screen. The Feed functions only add to pending storage; in the input phase
 * BeginFrame takes over the keys and typing whole and replays the pointer queue up to the next
 * press or release. The getters read that result, so readers within a frame agree until
 * ConsumeBack clears the back key. The wish for text skips the queue and changes at once.
 */
#include "engine/scene/Input.h"

#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"

namespace Orvane {
namespace {

struct ScreenState {
    Vec2 size{1080, 1920};
    Signal<> onResized;
};

struct InputState : Object {
    enum class Action { Press, Move, Release };
    struct PointerEvent {
        Action action;
        Vec2 position;
        Input::PointerDevice device = Input::PointerDevice::Touch;
    };
    struct Keys {
        float wheel = 0;
        bool back = false;
        std::vector<TextEvent> typed;
    };

    InputState() { FrameLoop::On(Phase::Input).Connect(this, &InputState::BeginFrame); }

    void BeginFrame() {
        keys = std::exchange(fedKeys, {});
        pressed = released = false;
        // Stops at the first press or release and leaves the rest for later frames. With press,
        // move and release fed together, this frame shows the press, and the next takes the move
        // and then the release.
        while (!fedPointer.empty() && !pressed && !released) {
            const PointerEvent event = fedPointer.front();
            fedPointer.pop_front();
            position = event.position;
            // A press while held, or a release while not held, is no edge: it moves the position
            // and the loop goes on.
            pressed = event.action == Action::Press && !held;
            released = event.action == Action::Release && held;
            held = (held || pressed) && !released;
            if (pressed) device = event.device;
        }
    }

    std::deque<PointerEvent> fedPointer;
    Keys fedKeys;
    Keys keys;
    Vec2 position;
    Input::PointerDevice device = Input::PointerDevice::Touch;
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool wantsText = false;
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

Vec2 Screen::Size() {
    return Global<ScreenState>().size;
}

void Screen::SetSize(Vec2 size) {
    // The new size is stored before the signal, so a handler that calls Size reads it; an
    // unchanged size raises nothing.
    if (std::exchange(Global<ScreenState>().size, size) != size) OnResized().RaiseGuarded();
}

Rect Screen::Letterbox(Vec2 window) {
    window = {std::max(std::round(window.x), 1.f), std::max(std::round(window.y), 1.f)};
    const float shape = window.x / window.y;
    Vec2 size = window;
    // A 900 x 2400 window has the shape 0.375, below 0.45, so the height becomes 900 / 0.45 = 2000
    // and the corner (0, 200).
    if (shape < NarrowestShape) size.y = std::max(std::round(window.x / NarrowestShape), 1.f);
    if (shape > WidestShape) size.x = std::max(std::round(window.y * WidestShape), 1.f);
    const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
    return {corner, corner + size};
}

Signal<>& Screen::OnResized() {
    return Global<ScreenState>().onResized;
}

bool Input::PointerPressed() {
    return State().pressed;
}

bool Input::PointerHeld() {
    return State().held;
}

bool Input::PointerReleased() {
    return State().released;
}

Vec2 Input::PointerPosition() {
    return State().position;
}

Input::PointerDevice Input::PointerKind() {
    return State().device;
}

float Input::Wheel() {
    return State().keys.wheel;
}

std::span<const TextEvent> Input::Typed() {
    return State().keys.typed;
}

bool Input::BackPressed() {
    return State().keys.back;
}

void Input::ConsumeBack() {
    State().keys.back = false;
}

bool Input::WantsText() {
    return State().wantsText;
}

void Input::SetWantsText(bool wanted) {
    State().wantsText = wanted;
}

void Input::FeedPress(Vec2 position, PointerDevice device) {
    State().fedPointer.push_back({InputState::Action::Press, position, device});
}

void Input::FeedMove(Vec2 position) {
    State().fedPointer.push_back({InputState::Action::Move, position});
}

void Input::FeedRelease(Vec2 position) {
    State().fedPointer.push_back({InputState::Action::Release, position});
}

void Input::FeedWheel(float notches) {
    State().fedKeys.wheel += notches;
}

void Input::FeedText(TextEvent event) {
    State().fedKeys.typed.push_back(std::move(event));
}

void Input::FeedBack() {
    State().fedKeys.back = true;
}

}  // namespace Orvane
