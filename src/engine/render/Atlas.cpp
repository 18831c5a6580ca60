#include "engine/render/Atlas.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <ranges>

#include "engine/core/Global.h"

namespace Orvane {
namespace {

/// In pixels: 128 MB.
constexpr std::size_t UsualBudget = std::size_t{8} * 2048 * 2048;
/// Backdrops get pages of their own, so that the small things of a board stay together.
constexpr int LargeSide = 512;
constexpr int WhiteSide = 2;
/// Shelves down to here leave room for one or two more. A page ahead costs 4 MB while it stays empty, so it waits
/// until the last one is this full.
constexpr int NearlyFull(const Atlas::Page& page) {
    return page.height * 15 / 16;
}

std::optional<PixelRect> ReserveOnShelf(Atlas::Page& page, int width, int height) {
    const auto fits = [&](const Atlas::Shelf& shelf) {
        const bool reachesWhite = shelf.top + shelf.height > page.height - WhiteSide;
        return height <= shelf.height && height * 3 >= shelf.height * 2 &&
               shelf.used + width <= page.width - (reachesWhite ? WhiteSide : 0);
    };
    auto shelf = std::ranges::find_if(page.shelves, fits);
    if (shelf == page.shelves.end()) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        const Atlas::Shelf fresh{top, std::min(height + height / 8, page.height - top), 0};
        if (!fits(fresh)) return std::nullopt;
        shelf = page.shelves.insert(shelf, fresh);
    }
    shelf->used += width;
    return PixelRect{shelf->used - width, shelf->top, shelf->used, shelf->top + height};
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
    AddPage(FirstPageSize, FirstPageSize, false);
}

Atlas& Atlas::Get() {
    return Global<Atlas>();
}

AtlasRegion Atlas::Add(const Bitmap& picture, bool inSlices) {
    const AtlasRegion region = Reserve(picture.width, picture.height);
    Fill(region, picture, inSlices);
    return region;
}

AtlasRegion Atlas::Reserve(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LargestPicture)
        throw std::invalid_argument("The picture does not fit an atlas page");

    const auto region = [this](std::size_t index, const PixelRect& place) {
        const Page& page = _pages[index];
        const Vec2 size(static_cast<float>(page.width), static_cast<float>(page.height));
        const auto uv = [&size](float x, float y) { return Vec2{x / size.x, y / size.y}; };
        return AtlasRegion{static_cast<int>(index),
                           {uv(place.left + 1.f, place.top + 1.f), uv(place.right - 1.f, place.bottom - 1.f)}};
    };
    // With its rim, on a page whose sides are powers of two: the software GL compiles another shader for any other
    // side, which takes a shown frame tens of milliseconds on a machine whose shader cache is cold. The white corner
    // goes in the room that is left at the bottom right, or below the picture where there is none.
    if (std::max(width, height) > LargeSide) {
        const int pageWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(width + 2)));
        int pageHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(height + 2)));
        if (pageWidth - width - 2 < WhiteSide && pageHeight - height - 2 < WhiteSide) pageHeight *= 2;
        AddPage(pageWidth, pageHeight, true);
        return region(_pages.size() - 1, {0, 0, width + 2, height + 2});
    }
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) AddPage(PageSize, PageSize, false);
        if (_pages[index].forLargePictures) continue;
        if (const auto place = ReserveOnShelf(_pages[index], width + 2, height + 2)) return region(index, *place);
    }
}

PixelRect Atlas::Place(const AtlasRegion& region) const {
    if (region.page < 0 || static_cast<std::size_t>(region.page) >= _pages.size())
        throw std::invalid_argument("The region is on no page of the atlas");
    // Each corner lies within a rounding error of a whole pixel.
    const Page& page = _pages[region.page];
    const auto pixel = [](float uv, int side) { return static_cast<int>(std::lround(uv * static_cast<float>(side))); };
    return {pixel(region.uv.min.x, page.width), pixel(region.uv.min.y, page.height), pixel(region.uv.max.x, page.width),
            pixel(region.uv.max.y, page.height)};
}

void Atlas::Fill(const AtlasRegion& region, const Bitmap& picture, bool inSlices) {
    const PixelRect inner = Place(region);
    const PixelRect place{inner.left - 1, inner.top - 1, inner.right + 1, inner.bottom + 1};
    if (picture.width == inner.Width() && picture.height == inner.Height())
        return Paste(_pages[region.page], place, picture, inSlices);
    Bitmap fitted(inner.Width(), inner.Height());
    for (int y = 0; y < std::min(fitted.height, picture.height); ++y)
        std::copy_n(&picture.At(0, y), std::min(fitted.width, picture.width), &fitted.At(0, y));
    Paste(_pages[region.page], place, fitted, inSlices);
}

bool Atlas::IsOnDevice(const AtlasRegion& region) const {
    if (region.page < 0 || static_cast<std::size_t>(region.page) >= _pages.size()) return false;
    const PixelRect place = Place(region);
    return std::ranges::none_of(_pages[region.page].patches, [&place](const Patch& patch) {
        return patch.inSlices && patch.place.left < place.left && place.left < patch.place.right &&
               patch.place.top < place.top && place.top < patch.place.bottom;
    });
}

void Atlas::Upload(Page& page, long& slicePixels,
                   const std::function<void(const PixelRect& place, const Pixel* rows, int pitch)>& upload) {
    std::erase_if(page.patches, [&](Patch& patch) {
        const int width = patch.place.Width(), left = patch.place.Height() - patch.rowsUploaded;
        const int rows = patch.inSlices ? static_cast<int>(std::clamp(slicePixels / width, 0L, long{left})) : left;
        if (rows == 0) return false;
        const int top = patch.place.top + patch.rowsUploaded;
        upload({patch.place.left, top, patch.place.right, top + rows}, &patch.pixels.At(0, patch.rowsUploaded), width);
        patch.rowsUploaded += rows;
        if (patch.inSlices) slicePixels -= long{width} * rows;
        return patch.rowsUploaded == patch.place.Height();
    });
}

void Atlas::Trim() {
    // If one frame alone needs nearly the whole budget, emptying again would only repeat its work every frame.
    if (std::exchange(_justEmptied, false)) _budget = std::max(UsualBudget, 2 * Pixels());
    if (Pixels() <= _budget) return;
    Clear();
    _justEmptied = true;
}

bool Atlas::AddPageAhead() {
    // The budget is left alone: a page ahead must never be what empties the atlas.
    if (Pixels() + std::size_t{PageSize} * PageSize > _budget) return false;
    const auto last = std::ranges::find(_pages | std::views::reverse, false, &Page::forLargePictures);
    if (last == std::ranges::end(_pages | std::views::reverse) || last->shelves.empty()) return false;
    if (last->shelves.back().top + last->shelves.back().height < NearlyFull(*last)) return false;
    AddPage(PageSize, PageSize, false);
    return true;
}

void Atlas::Clear() {
    _pages.clear();
    AddPage(FirstPageSize, FirstPageSize, false);
    ++_generation;
}

void Atlas::SetDeviceHoldsPixels(bool holds) {
    if (std::exchange(_deviceHoldsPixels, holds) != holds) Clear();
}

std::size_t Atlas::Pixels() const {
    std::size_t pixels = 0;
    for (const Page& page : _pages) pixels += std::size_t(page.width) * std::size_t(page.height);
    return pixels;
}

void Atlas::AddPage(int width, int height, bool forLargePictures) {
    const Bitmap white(WhiteSide, WhiteSide, Pixel{255, 255, 255, 255});
    const PixelRect corner{width - WhiteSide, height - WhiteSide, width, height};
    if (_deviceHoldsPixels) {
        _pages.push_back(
            {.width = width, .height = height, .patches = {{corner, white}}, .forLargePictures = forLargePictures});
        return;
    }
    Page& page = _pages.emplace_back(Page{.width = width,
                                          .height = height,
                                          .bitmap = Bitmap(width, height),
                                          .changed = {0, 0, width, height},
                                          .forLargePictures = forLargePictures});
    for (int y = corner.top; y < corner.bottom; ++y)
        std::copy_n(&white.At(0, y - corner.top), WhiteSide, &page.bitmap.At(corner.left, y));
}

/// With a rim that repeats the picture's edge.
void Atlas::Paste(Page& page, const PixelRect& place, const Bitmap& picture, bool inSlices) {
    Bitmap* target = &page.bitmap;
    PixelRect area = place;
    if (_deviceHoldsPixels) {
        target = &page.patches.emplace_back(place, Bitmap(place.Width(), place.Height()), inSlices).pixels;
        area = {0, 0, place.Width(), place.Height()};
    }
    for (int y = 0; y < area.Height(); ++y) {
        const Pixel* from = &picture.At(0, std::clamp(y - 1, 0, picture.height - 1));
        Pixel* to = &target->At(area.left, area.top + y);
        to[0] = from[0];
        std::copy_n(from, picture.width, to + 1);
        to[picture.width + 1] = from[picture.width - 1];
    }
    if (_deviceHoldsPixels) return;
    const PixelRect before = page.changed.IsEmpty() ? place : page.changed;
    page.changed = {std::min(before.left, place.left), std::min(before.top, place.top),
                    std::max(before.right, place.right), std::max(before.bottom, place.bottom)};
}

}  // namespace Orvane
