#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Surface.h"
#include "engine/scene/Input.h"

namespace Orvane {

bool ShowMessageBox(const std::string& title, const std::string& message) {
    // The box of a plain X session keeps each line whole, however wide the screen.
    constexpr int Columns = 60;
    const std::string lines = Strings::WrapLines(message, Columns);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}
namespace {

using namespace std::chrono_literals;

constexpr float ShareOfDesktop = 0.9f;
/// The smallest window in which the game can still be played, in the desktop's points; less on a smaller desktop.
constexpr float SmallestWidth = 360, SmallestHeight = 640;
constexpr float IconSide = 256;
constexpr auto MinimisedNap = 100ms;

/// Deals real time out in whole frames.
class Pacer {
public:
    /// How many frames are due; waits until there is one.
    int NextFrames() {
        std::this_thread::sleep_until(_due - Tolerance);
        const auto late = Clock::now() - _due;
        const auto frames = 1 + (late + Tolerance) / FrameLength;
        // After a stall the game goes on from where it was, rather than racing to catch up.
        _due += frames * FrameLength;
        return static_cast<int>(std::clamp<Clock::rep>(frames, 1, MostFrames));
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration FrameLength = Clock::duration(1s) / Time::FrameRate;
    /// A screen's 60 Hz jitter against ours; without this, frames would come as none and two by turns.
    static constexpr Clock::duration Tolerance = 4ms;
    static constexpr int MostFrames = 8;

    Clock::time_point _due = Clock::now();
};

SDL_Window* Open(const std::string& title) {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = static_cast<int>(std::min(desktop.w / 9.f, desktop.h / 16.f) * ShareOfDesktop);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit, 16 * unit,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw NoDisplayError(fmt::format("No window can be opened: {}", SDL_GetError()));
    return window;
}

/// Since the program was started, loading it included, to a hundredth of a second; none where the system does not say.
std::optional<double> SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The program's name, in parentheses, may hold anything; the start time is the twentieth field after it.
    std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    std::string field;
    for (int index = 0; index < 20; ++index) fields >> field;
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger on a touch screen arrives as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError("There is no display to open a window on.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Sprite icon)
    : _window(Open(title), SDL_DestroyWindow), _display(std::make_unique<Display>(*_window)), _icon(icon) {
    SetSmallestSize();
    SpriteLibrary::Get().SetFrameBudget(RasterBudget);
    FrameLoop::SetRealTime(true);
    SDL_ShowWindow(_window.get());
    UpdateScreenSize();
    _presentedAt = FrameProfile::ThreadMilliseconds();
}

Window::~Window() = default;

void Window::KeepSmallestSize() {
    // A window manager keeps to the smallest size by itself; without one, a window can still be made smaller.
    int width = 0, height = 0, smallestWidth = 0, smallestHeight = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    SDL_GetWindowMinimumSize(_window.get(), &smallestWidth, &smallestHeight);
    if (width < smallestWidth || height < smallestHeight)
        SDL_SetWindowSize(_window.get(), std::max(width, smallestWidth), std::max(height, smallestHeight));
}

void Window::SetSmallestSize() {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(_window.get()), 0), &desktop);
    const float scale = std::min({1.f, desktop.w / SmallestWidth, desktop.h / SmallestHeight});
    SDL_SetWindowMinimumSize(_window.get(), static_cast<int>(SmallestWidth * scale),
                             static_cast<int>(SmallestHeight * scale));
}

void Window::Run() {
    Pacer pacer;
    bool shown = false;
    while (!FrameLoop::IsQuitRequested()) {
        if (_minimised) SDL_WaitEventTimeout(nullptr, MinimisedNap.count());
        int frames = pacer.NextFrames();
        PollEvents();
        for (; frames > 0 && !FrameLoop::IsQuitRequested(); --frames) FrameLoop::Step();
        if (_minimised) continue;
        Present();
        if (std::exchange(shown, true)) continue;
        if (const auto seconds = SecondsSinceLaunch())
            Log::Info(fmt::format("The first frame was shown {:.2f} s after launch", *seconds));
        SetIcon();
    }
}

void Window::Present() {
    const double start = FrameProfile::ThreadMilliseconds();
    const float stepped = static_cast<float>(start - _presentedAt) / 1000;
    SpriteLibrary::Get().SetFrameBudget(std::clamp(FrameShare - stepped, LeastRaster, RasterBudget));
    const Frame& frame = Renderer::Get().BuildFrame();
    // Rasterising falls in here.
    FrameProfile::NoteStep("building", FrameProfile::ThreadMilliseconds() - start);
    _display->Show(frame);
    _presentedAt = FrameProfile::ThreadMilliseconds();
}

void Window::SetIcon() {
    if (_icon.Size().x <= 0) return;
    Bitmap picture = SpriteLibrary::Rasterise(_icon, IconSide / _icon.Size().x);
    SDL_SetWindowIcon(_window.get(), ViewOf(picture).get());
}

void Window::PollEvents() {
    UpdateTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return FrameLoop::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_RENDER_DEVICE_RESET: return _display->ForgetTextures();
        case SDL_MOUSEBUTTONDOWN: {
            // A touch screen reaches the game as a mouse too, marked as such.
            const bool touch = event.button.which == SDL_TOUCH_MOUSEID;
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::FeedPress(ToScreen(event.button.x, event.button.y),
                                 touch ? Input::PointerDevice::Touch : Input::PointerDevice::Mouse);
            return;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedRelease(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym, event.key.repeat);
        case SDL_TEXTINPUT: _composing = false; return Input::FeedText({TextEvent::Kind::Text, event.text.text});
        case SDL_TEXTEDITING:
            _composing = event.edit.text[0] != '\0';
            return Input::FeedText({TextEvent::Kind::Composition, event.edit.text});
        default: return;  // the rest mean nothing to the game
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: KeepSmallestSize(); return UpdateScreenSize();
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: SetSmallestSize(); return UpdateScreenSize();
        // Without a window manager there is no minimising, but the window can still be taken off the screen.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!std::exchange(_minimised, true)) FrameLoop::SetPaused(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(_minimised, false)) FrameLoop::SetPaused(false);
            return;
        default: return;
    }
}

void Window::HandleKey(int key, bool repeated) {
    using enum TextEvent::Kind;
    constexpr std::pair<SDL_Keycode, TextEvent::Kind> EditingKeys[] = {
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_LEFT, Left},     {SDLK_RIGHT, Right},
        {SDLK_HOME, Home},           {SDLK_END, End},       {SDLK_RETURN, Submit}, {SDLK_KP_ENTER, Submit}};

    // While an input method composes, the keys are its own.
    if (_composing) return;
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !repeated) Input::FeedBack();
    for (const auto& [editingKey, kind] : EditingKeys)
        if (key == editingKey && Input::WantsText()) Input::FeedText({kind});
}

void Window::UpdateScreenSize() {
    Screen::SetSize(Screen::Letterbox(_display->Size()).Size());
}

void Window::UpdateTextInput() {
    if (Input::WantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    _composing = false;
    if (!Input::WantsText()) return SDL_StopTextInput();

    // An input method shows its candidates by this rectangle; the field is where the player has just tapped.
    SDL_Rect field{0, 0, 1, 1};
    SDL_GetMouseState(&field.x, &field.y);
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

Vec2 Window::ToScreen(int windowX, int windowY) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Vec2 pixels = _display->Size();
    const Vec2 point{(windowX + 0.5f) * pixels.x / std::max(width, 1),
                     (windowY + 0.5f) * pixels.y / std::max(height, 1)};
    // Screen positions count from the game's bottom left corner, which the bars may have moved in.
    const Rect area = Screen::Letterbox(pixels);
    return {point.x - area.min.x, area.max.y - point.y};
}

}  // namespace Orvane
