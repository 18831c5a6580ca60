/*
 * Drives a real Window on SDL's dummy video driver and checks what the engine makes of SDL events:
 * pointer and back input, pause notices and the end of the main loop. The letterbox arithmetic is
 * tested without a window.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/render/Window.h"
#include "engine/scene/Input.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

class WindowTest : public EngineTest {
public:
    ~WindowTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

protected:
    WindowTest() { UseDriver("dummy"); }

    // The override priority beats a driver named in the environment. The hint must be set before a
    // Window is made, because SDL reads it when video starts.
    static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE); }
    // SDL_PushEvent copies the event into the queue, PollEvents takes it out, and the frame step
    // lets the input state and listeners catch up before the test looks.
    static void Deliver(Window& window, SDL_Event event) {
        SDL_PushEvent(&event);
        window.PollEvents();
        StepFrames();
    }
    static SDL_Event WindowEvent(std::uint8_t kind) { return {.window = {.type = SDL_WINDOWEVENT, .event = kind}}; }
};

TEST_F(WindowTest, TheMouseIsAFingerAndEscapeGoesBackOnce) {
    Window window("test");
    EXPECT_FLOAT_EQ(Screen::Size().x / Screen::Size().y, 9.f / 16);

    Deliver(window, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(Input::PointerHeld());
    Deliver(window, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    EXPECT_TRUE(Input::PointerPressed());
    // SDL counts y down from the top and the game counts up from the bottom, so 20 becomes the
    // height less 20.
    EXPECT_LT(Distance(Input::PointerPosition(), {10, Screen::Size().y - 20}), 1);

    for (const bool repeated : {false, true}) {
        Deliver(window, {.key = {.type = SDL_KEYDOWN, .repeat = repeated, .keysym = {.sym = SDLK_ESCAPE}}});
        EXPECT_EQ(Input::BackPressed(), !repeated);
    }
}

TEST_F(WindowTest, MinimisingOrHidingPausesAndNoResumeComesFirst) {
    Window window("test");
    // Showing it, and hiding the windows of earlier tests, are not what this is about.
    window.PollEvents();
    std::vector<bool> pauses;
    const ScopedConnection listener = FrameLoop::OnPause().Connect([&](bool paused) { pauses.push_back(paused); });
    // Six events give four notices: the first restore finds nothing paused, and hiding a minimised
    // window does not pause it again.
    for (const auto kind : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                            SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN})
        Deliver(window, WindowEvent(kind));
    EXPECT_THAT(pauses, testing::ElementsAre(true, false, true, false));
}

TEST_F(WindowTest, RunsUntilItIsClosed) {
    Window window("test");
    int frames = 0;
    const ScopedConnection closer = FrameLoop::On(Phase::Update).Connect([&] {
        SDL_Event close{.type = SDL_QUIT};
        if (++frames == 3) SDL_PushEvent(&close);
    });
    window.Run();
    // The loop may run another frame before it sees the quit event, so the count can exceed 3.
    EXPECT_GE(frames, 3);
}

TEST(Letterbox, KeepsThePortraitShapesAndCentresTheRest) {
    struct Case {
        Vec2 window;
        Rect game;
    };
    // Shapes from 3:4 to 9:20 fill the window. At 350 wide the height stops at 350 * 20 / 9, about
    // 778, leaving 186 below. At 900 high the width stops at 675, from 462 to 1137. A tiny window
    // still gets one unit each way.
    for (const auto& [window, game] : {
             Case{{1080, 1920}, {{0, 0}, {1080, 1920}}},
             Case{{1080, 2400}, {{0, 0}, {1080, 2400}}},
             Case{{1536, 2048}, {{0, 0}, {1536, 2048}}},
             // Too tall: bars above and below.
             Case{{350, 1150}, {{0, 186}, {350, 964}}},
             // Too wide: bars beside.
             Case{{1600, 900}, {{462, 0}, {1137, 900}}},
             Case{{0.4f, 0.2f}, {{0, 0}, {1, 1}}},
         }) {
        EXPECT_EQ(Screen::Letterbox(window), game) << window.x << " x " << window.y;
    }
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    UseDriver("absent");
    EXPECT_THROW(Window("test"), NoDisplayError);
}

}  // namespace
}  // namespace Orvane
