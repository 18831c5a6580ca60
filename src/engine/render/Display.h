#pragma once

#include <memory>
#include <vector>

#include "engine/render/Frame.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Orvane {

/// Shows frames in a window, through the graphics card. Where there is none, the Rasteriser draws them.
class Display {
public:
    /// Throws when the window cannot be drawn in.
    explicit Display(SDL_Window& window);

    /// In pixels, of which a high-density screen has more than the window has points.
    Vec2 Size() const;
    /// Where in the window the game is drawn (Screen::Letterbox), from its top left corner.
    SDL_Rect Area() const;
    void Show(const Frame& frame);
    /// For when the device has lost them.
    void ForgetTextures();

private:
    struct Deleter {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, Deleter>;

    /// Makes the texture anew unless it has that size; true if it did.
    bool Prepare(Texture& texture, int width, int height, int access);
    void UploadAtlas(const Frame& frame);
    void DrawOnCard(const Frame& frame);
    void DrawBatch(const Frame& frame, const Batch& batch);

    std::unique_ptr<SDL_Renderer, Deleter> _renderer;
    bool _accelerated = false;
    std::vector<Texture> _pages, _copies;
    /// The picture, when it cannot be drawn straight into the window.
    Texture _backdrop;
    /// The main thread's processor time when the last frame had been shown, in milliseconds.
    double _shownAt = 0;
    /// How long a page that nothing draws from yet has waited for a frame with time to spare.
    int _framesWaited = 0;
};

}  // namespace Orvane
