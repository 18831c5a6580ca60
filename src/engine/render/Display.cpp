#include "engine/render/Display.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/FrameProfile.h"
#include "engine/render/Atlas.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Input.h"

namespace Orvane {
namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The bars beside or above and below a game in a window of another shape.
constexpr SDL_Color BarColour{8, 9, 24, 255};

/// Of the pictures that can wait, this many pixels reach the card in one frame (about 1 ms); the rest in the next.
constexpr long SlicePixels = 256 * 1024;
/// A frame that has taken less of the main thread than this so far has time to make an atlas page (a page for small
/// pictures is 4 MB: 1 to 5 ms).
constexpr double QuietFrame = 2.5;
/// After this many frames without one, a page that nothing draws from yet is made all the same.
constexpr int LongestWait = 60;

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

SDL_Rect ToSdl(const Rect& rect) {
    return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Width()),
            static_cast<int>(rect.Height())};
}

void ClearWithBars(SDL_Renderer* renderer) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, BarColour.r, BarColour.g, BarColour.b, BarColour.a);
    SDL_RenderClear(renderer);
}

}  // namespace

void Display::Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Display::Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Display::Display(SDL_Window& window) : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!_renderer) throw std::runtime_error(fmt::format("The window cannot be drawn in: {}", SDL_GetError()));
    _accelerated = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) == 0;
    // Without a second copy of the atlas, the game stays well within its memory.
    Atlas::Get().SetDeviceHoldsPixels(_accelerated);
}

Vec2 Display::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

SDL_Rect Display::Area() const {
    return ToSdl(Screen::Letterbox(Size()));
}

void Display::Show(const Frame& frame) {
    if (_accelerated) {
        DrawOnCard(frame);
    } else {
        Prepare(_backdrop, frame.width, frame.height, SDL_TEXTUREACCESS_STREAMING);
        SDL_UpdateTexture(_backdrop.get(), nullptr, Rasterise(frame).pixels.data(), frame.width * sizeof(Pixel));
        ClearWithBars(_renderer.get());
        const SDL_Rect area = Area();
        SDL_RenderCopy(_renderer.get(), _backdrop.get(), nullptr, &area);
    }
    const double start = FrameProfile::ThreadMilliseconds();
    SDL_RenderPresent(_renderer.get());
    _shownAt = FrameProfile::ThreadMilliseconds();
    FrameProfile::NoteStep("presenting", _shownAt - start);
}

void Display::ForgetTextures() {
    // The atlas is drawn anew, where only the device had its pixels.
    if (_accelerated) Atlas::Get().Clear();
    _pages.clear();
    _copies.clear();
    _backdrop.reset();
}

bool Display::Prepare(Texture& texture, int width, int height, int access) {
    int oldWidth = 0, oldHeight = 0;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &oldWidth, &oldHeight);
    if (oldWidth == width && oldHeight == height) return false;
    texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) throw std::runtime_error(fmt::format("A texture cannot be made: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), _accelerated ? PremultipliedBlend() : SDL_BLENDMODE_NONE);
    return true;
}

void Display::UploadAtlas(const Frame& frame) {
    // Making a page takes the card about a millisecond for each megapixel, and more under load (the software GL clears
    // it), more than a busy frame has to spare. So a page is made in the first frame that draws from it or, before
    // that, in one frame with time to spare, which also makes the next page for small pictures ahead of need. The
    // large pictures that wait for their page are drawn rough meanwhile.
    Atlas& atlas = Atlas::Get();
    const bool quiet = FrameProfile::ThreadMilliseconds() - _shownAt < QuietFrame;
    const auto made = [](const Texture& page) { return page != nullptr; };
    if (quiet && _pages.size() == atlas.Pages().size() && std::ranges::all_of(_pages, made)) atlas.AddPageAhead();
    const auto pages = atlas.Pages();
    _pages.resize(pages.size());
    std::vector<bool> drawn(pages.size()), fresh(pages.size());
    for (const Batch& batch : frame.batches)
        if (batch.kind == Batch::Kind::Atlas && static_cast<std::size_t>(batch.texture) < drawn.size())
            drawn[batch.texture] = true;
    // One page a frame at most, unless the frame draws from more.
    bool mayMakeOne = quiet || _framesWaited >= LongestWait, waiting = false;
    for (std::size_t index = 0; index < pages.size(); ++index)
        if (!_pages[index] && drawn[index]) mayMakeOne = false;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (!made(_pages[index]) && !drawn[index] && !std::exchange(mayMakeOne, false)) {
            waiting = true;
            continue;
        }
        const double start = FrameProfile::ThreadMilliseconds();
        fresh[index] = Prepare(_pages[index], pages[index].width, pages[index].height, SDL_TEXTUREACCESS_STATIC);
        if (fresh[index])
            FrameProfile::Note(fmt::format("new atlas page{} {:.1f} ms",
                                           pages[index].forLargePictures ? " for large pictures" : "",
                                           FrameProfile::ThreadMilliseconds() - start));
    }
    _framesWaited = waiting ? _framesWaited + 1 : 0;
    // What can wait, waits for the next frame.
    long uploaded = 0, slicePixels = std::ranges::count(fresh, true) > 0 ? 0 : SlicePixels;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // Its pictures stay with the atlas until it is made.
        if (!_pages[index]) continue;
        Atlas::Page& page = pages[index];
        PixelRect changed = std::exchange(page.changed, {});
        if (fresh[index] && !page.bitmap.pixels.empty()) changed = {0, 0, page.width, page.height};
        atlas.Upload(page, slicePixels, [&](const PixelRect& place, const Pixel* rows, int pitch) {
            const SDL_Rect area = ToSdl(place);
            SDL_UpdateTexture(_pages[index].get(), &area, rows, pitch * static_cast<int>(sizeof(Pixel)));
            uploaded += long{area.w} * area.h;
        });
        if (changed.IsEmpty()) continue;
        const SDL_Rect area = ToSdl(changed);
        SDL_UpdateTexture(_pages[index].get(), &area, &page.bitmap.At(area.x, area.y),
                          page.width * static_cast<int>(sizeof(Pixel)));
        uploaded += long{area.w} * area.h;
    }
    if (uploaded > 0) FrameProfile::Note(fmt::format("{} kpx uploaded", uploaded / 1000));
}

void Display::DrawOnCard(const Frame& frame) {
    SDL_Renderer* renderer = _renderer.get();
    UploadAtlas(frame);

    // The window itself cannot be copied from, so a frame that takes copies is drawn into a texture first.
    _copies.resize(frame.copyNames.size());
    const SDL_Rect area = Area();
    if (_copies.empty()) {
        ClearWithBars(renderer);
        SDL_RenderSetViewport(renderer, &area);
    } else {
        Prepare(_backdrop, frame.width, frame.height, SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(renderer, _backdrop.get());
    }
    // A clear would ignore the viewport, and so paint the bars too.
    const SDL_Rect whole{0, 0, frame.width, frame.height};
    SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b, 255);
    SDL_RenderFillRect(renderer, &whole);
    for (const Batch& batch : frame.batches) DrawBatch(frame, batch);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (_copies.empty()) {
        SDL_RenderSetViewport(renderer, nullptr);
    } else {
        SDL_SetRenderTarget(renderer, nullptr);
        ClearWithBars(renderer);
        SDL_RenderCopy(renderer, _backdrop.get(), nullptr, &area);
    }
}

void Display::DrawBatch(const Frame& frame, const Batch& batch) {
    SDL_Renderer* renderer = _renderer.get();
    if (batch.kind == Batch::Kind::TakeCopy) {
        Prepare(_copies[batch.texture], frame.width, frame.height, SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(renderer, _copies[batch.texture].get());
        SDL_RenderCopy(renderer, _backdrop.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer, _backdrop.get());
        return;
    }
    if (batch.indexCount == 0) return;

    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    const Vertex& first = frame.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer, (batch.kind == Batch::Kind::Atlas ? _pages : _copies)[batch.texture].get(),
                          &first.position.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), batch.vertexCount,
                          &frame.indices[batch.firstIndex], batch.indexCount, sizeof(int));
}

}  // namespace Orvane
