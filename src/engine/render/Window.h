#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Sprite.h"

struct SDL_Window;
union SDL_Event;

namespace Orvane {

class Display;

/// There is no display to open a window on. The message is one line for the player.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Shows a message in the desktop's own box, with no window of the game's, until the player closes it. False when there
/// is no desktop to show it on.
bool ShowMessageBox(const std::string& title, const std::string& message);

/// The game's window on the desktop. It keeps Screen up to date, feeds Input and runs the frame loop in real time.
class Window {
public:
    /// Seconds of a frame that rasterising art may take. What does not fit is drawn rough, or from a raster of another
    /// size, and made sharp in the frames after: a popup whose every picture is new does not stall the screen.
    static constexpr float RasterBudget = 0.006f;
    /// Of a frame, what its steps and rasterising may take together: a frame whose step was long, such as one that made
    /// a popup, rasterises less of it, but never less than `LeastRaster`.
    static constexpr float FrameShare = 0.008f;
    static constexpr float LeastRaster = 0.002f;

    /// Opens it, 9:16 and as large as suits the desktop. Throws NoDisplayError.
    explicit Window(const std::string& title, Sprite icon = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Steps and draws until the window is closed or the game asks to quit. The caller then shuts the engine down.
    void Run();
    /// Hands everything that the player has done to the engine.
    void PollEvents();
    /// Draws the frame that has just been stepped, for a host that steps the loop itself.
    void Present();

private:
    /// SDL's video subsystem, for as long as this lives.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleKey(int key, bool repeated);
    void SetIcon();
    /// Keeps the window large enough to play in, or as large as the desktop allows.
    void SetSmallestSize();
    void KeepSmallestSize();
    void UpdateScreenSize();
    void UpdateTextInput();
    Vec2 ToScreen(int windowX, int windowY) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Display> _display;
    /// Set once the first frame is on the screen, which must not wait for it.
    Sprite _icon;
    bool _minimised = false;
    bool _composing = false;
    /// The main thread's processor time when the last frame had been drawn, in milliseconds.
    double _presentedAt = 0;
};

}  // namespace Orvane
