/*
 * Carries pictures between SDL surfaces and bitmaps, by a premultiplied copy one way and a shared
 * view the other.
 */
#include "engine/render/Surface.h"

#include <SDL.h>

namespace Orvane {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface.w * sizeof(Pixel));
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return bitmap;
}

Surface ViewOf(Bitmap& bitmap) {
    // SDL does not own these pixels, so the bitmap must outlive the surface and must not
    // reallocate.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace Orvane
