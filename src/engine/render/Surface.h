#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace Orvane {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
/// A picture as SDL's libraries take and give it.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A premultiplied copy.
Bitmap ToBitmap(SDL_Surface& surface);
/// A surface that shares the bitmap's pixels.
Surface ViewOf(Bitmap& bitmap);

}  // namespace Orvane
