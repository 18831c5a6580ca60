/*
 * Builds a fresh frame on each call and draws it on the processor, which throws `std::logic_error`
 * if a needed atlas page has no pixels here.
 */
#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include "engine/render/Rasteriser.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace Orvane::Screenshot {

Bitmap Take() {
    return Rasterise(Renderer::Get().BuildFrame());
}

void SavePng(const std::filesystem::path& path) {
    Bitmap picture = Take();
    if (IMG_SavePNG(ViewOf(picture).get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} cannot be written: {}", path.string(), IMG_GetError()));
}

}  // namespace Orvane::Screenshot
