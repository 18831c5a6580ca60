#include "engine/render/Atlas.h"

#include <optional>

#include "engine/core/Global.h"

namespace Orvane {
namespace {

/// In pages of 16 MB.
constexpr std::size_t UsualBudget = 8;
/// Backdrops get pages of their own, so that the small things of a board stay together on one.
constexpr int LargeSide = 512;
constexpr int WhiteSide = 2;

std::optional<PixelRect> Reserve(Atlas::Page& page, int width, int height) {
    const auto fits = [&](const Atlas::Shelf& shelf) {
        const bool reachesWhite = shelf.top + shelf.height > Atlas::PageSize - WhiteSide;
        return height <= shelf.height && (page.forLargePictures || height * 3 >= shelf.height * 2) &&
               shelf.used + width <= Atlas::PageSize - (reachesWhite ? WhiteSide : 0);
    };
    auto shelf = std::ranges::find_if(page.shelves, fits);
    if (shelf == page.shelves.end()) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        const Atlas::Shelf fresh{top, std::min(height + height / 8, Atlas::PageSize - top), 0};
        if (!fits(fresh)) return std::nullopt;
        shelf = page.shelves.insert(shelf, fresh);
    }
    shelf->used += width;
    return PixelRect{shelf->used - width, shelf->top, shelf->used, shelf->top + height};
}

void Paste(Atlas::Page& page, const PixelRect& place, const Bitmap& picture) {
    for (int y = 0; y < place.Height(); ++y) {
        const Pixel* from = &picture.At(0, std::clamp(y - 1, 0, picture.height - 1));
        Pixel* to = &page.bitmap.At(place.left, place.top + y);
        to[0] = from[0];
        std::copy_n(from, picture.width, to + 1);
        to[picture.width + 1] = from[picture.width - 1];
    }
    const PixelRect before = page.changed.IsEmpty() ? place : page.changed;
    page.changed = {std::min(before.left, place.left), std::min(before.top, place.top),
                    std::max(before.right, place.right), std::max(before.bottom, place.bottom)};
}

}  // namespace

int SizeStep(float size) {
    // A size a rounding error above a step still belongs to it.
    constexpr float Tolerance = 0.99f;
    return std::ilogb(std::clamp(size * size * Tolerance, 1e-6f, 1e9f)) + 1;
}

float SizeOfStep(int step) {
    return std::exp2(step / 2.f);
}

Atlas::Atlas() : _budget(UsualBudget) {
    AddPage(false);
}

Atlas& Atlas::Get() {
    return Global<Atlas>();
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > LargestPicture)
        throw std::invalid_argument("The picture does not fit an atlas page");

    const bool large = std::max(picture.width, picture.height) > LargeSide;
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) AddPage(large);
        Page& page = _pages[index];
        if (page.forLargePictures != large) continue;
        const auto place = Reserve(page, picture.width + 2, picture.height + 2);
        if (!place) continue;
        Paste(page, *place, picture);
        return {static_cast<int>(index),
                {Vec2{place->left + 1.f, place->top + 1.f} / PageSize,
                 Vec2{place->right - 1.f, place->bottom - 1.f} / PageSize}};
    }
}

void Atlas::Trim() {
    // If one frame alone needs nearly the whole budget, emptying again would only repeat its work every frame.
    if (std::exchange(_justEmptied, false)) _budget = std::max(UsualBudget, 2 * _pages.size());
    if (_pages.size() <= _budget) return;
    _pages.clear();
    AddPage(false);
    ++_generation;
    _justEmptied = true;
}

void Atlas::AddPage(bool forLargePictures) {
    Page& page =
        _pages.emplace_back(Page{Bitmap(PageSize, PageSize), {0, 0, PageSize, PageSize}, {}, forLargePictures});
    for (int y = PageSize - WhiteSide; y < PageSize; ++y)
        std::fill_n(&page.bitmap.At(PageSize - WhiteSide, y), WhiteSide, Pixel{255, 255, 255, 255});
}

}  // namespace Orvane
