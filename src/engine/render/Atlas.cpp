#include "engine/render/Atlas.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/core/Global.h"

namespace Orvane {
namespace {

/// In pages of 16 MB.
constexpr std::size_t UsualBudget = 8;
/// Backdrops get pages of their own, so that the small things of a board stay together on one.
constexpr int LargeSide = 512;
constexpr int WhiteSide = 2;
/// Shelves down to here leave room for one or two more. A page ahead costs 16 MB while it stays empty, so it waits
/// until the last one is this full.
constexpr int NearlyFull = Atlas::PageSize * 15 / 16;

std::optional<PixelRect> ReserveOnShelf(Atlas::Page& page, int width, int height) {
    const auto fits = [&](const Atlas::Shelf& shelf) {
        const bool reachesWhite = shelf.top + shelf.height > Atlas::PageSize - WhiteSide;
        return height <= shelf.height && height * 3 >= shelf.height * 2 &&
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

/// As high up as it goes, then as far left: a few large pictures of any shape fill a page well so.
std::optional<PixelRect> ReserveOnSkyline(Atlas::Page& page, int width, int height) {
    auto& line = page.skyline;
    if (line.empty()) line.push_back({0, Atlas::PageSize, 0});
    std::optional<PixelRect> best;
    for (const Atlas::Skyline& start : line) {
        const int right = start.left + width;
        if (right > Atlas::PageSize) break;
        int top = 0;
        for (const Atlas::Skyline& span : line)
            if (span.left < right && span.right > start.left) top = std::max(top, span.top);
        // The bottom rows are left to the white corner.
        if (top + height <= Atlas::PageSize - WhiteSide && (!best || top < best->top))
            best = PixelRect{start.left, top, right, top + height};
    }
    if (!best) return std::nullopt;

    std::vector<Atlas::Skyline> next;
    for (const Atlas::Skyline& span : line) {
        if (span.left < best->left) next.push_back({span.left, std::min(span.right, best->left), span.top});
        if (span.left <= best->left && span.right > best->left) next.push_back({best->left, best->right, best->bottom});
        if (span.right > best->right) next.push_back({std::max(span.left, best->right), span.right, span.top});
    }
    line = std::move(next);
    return best;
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

AtlasRegion Atlas::Add(const Bitmap& picture, bool inSlices) {
    const AtlasRegion region = Reserve(picture.width, picture.height);
    Fill(region, picture, inSlices);
    return region;
}

AtlasRegion Atlas::Reserve(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LargestPicture)
        throw std::invalid_argument("The picture does not fit an atlas page");

    const bool large = std::max(width, height) > LargeSide;
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) AddPage(large);
        Page& page = _pages[index];
        if (page.forLargePictures != large) continue;
        const auto place =
            large ? ReserveOnSkyline(page, width + 2, height + 2) : ReserveOnShelf(page, width + 2, height + 2);
        if (!place) continue;
        return {static_cast<int>(index),
                {Vec2{place->left + 1.f, place->top + 1.f} / PageSize,
                 Vec2{place->right - 1.f, place->bottom - 1.f} / PageSize}};
    }
}

void Atlas::Fill(const AtlasRegion& region, const Bitmap& picture, bool inSlices) {
    if (region.page < 0 || static_cast<std::size_t>(region.page) >= _pages.size())
        throw std::invalid_argument("The region is on no page of the atlas");
    // Whole pixels, exactly: a page's side is a power of two.
    const Vec2 min = region.uv.min * PageSize, max = region.uv.max * PageSize;
    const PixelRect place{static_cast<int>(min.x) - 1, static_cast<int>(min.y) - 1, static_cast<int>(max.x) + 1,
                          static_cast<int>(max.y) + 1};
    if (picture.width == place.Width() - 2 && picture.height == place.Height() - 2)
        return Paste(_pages[region.page], place, picture, inSlices);
    Bitmap fitted(place.Width() - 2, place.Height() - 2);
    for (int y = 0; y < std::min(fitted.height, picture.height); ++y)
        std::copy_n(&picture.At(0, y), std::min(fitted.width, picture.width), &fitted.At(0, y));
    Paste(_pages[region.page], place, fitted, inSlices);
}

bool Atlas::IsOnDevice(const AtlasRegion& region) const {
    if (region.page < 0 || static_cast<std::size_t>(region.page) >= _pages.size()) return false;
    const Vec2 corner = region.uv.min * PageSize;
    return std::ranges::none_of(_pages[region.page].patches, [&corner](const Patch& patch) {
        return patch.inSlices && patch.place.left < corner.x && corner.x < patch.place.right &&
               patch.place.top < corner.y && corner.y < patch.place.bottom;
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
    if (std::exchange(_justEmptied, false)) _budget = std::max(UsualBudget, 2 * _pages.size());
    if (_pages.size() <= _budget) return;
    Clear();
    _justEmptied = true;
}

bool Atlas::AddPageAhead() {
    // The budget is left alone: a page ahead must never be what empties the atlas.
    if (_pages.size() >= _budget) return false;
    const auto last = std::ranges::find(_pages | std::views::reverse, false, &Page::forLargePictures);
    if (last == std::ranges::end(_pages | std::views::reverse) || last->shelves.empty()) return false;
    if (last->shelves.back().top + last->shelves.back().height < NearlyFull) return false;
    AddPage(false);
    return true;
}

void Atlas::Clear() {
    _pages.clear();
    AddPage(false);
    // A device makes it in a frame with time to spare, before the first large picture reaches it.
    if (_deviceHoldsPixels) AddPage(true);
    ++_generation;
}

void Atlas::SetDeviceHoldsPixels(bool holds) {
    if (std::exchange(_deviceHoldsPixels, holds) != holds) Clear();
}

void Atlas::AddPage(bool forLargePictures) {
    const Bitmap white(WhiteSide, WhiteSide, Pixel{255, 255, 255, 255});
    const PixelRect corner{PageSize - WhiteSide, PageSize - WhiteSide, PageSize, PageSize};
    if (_deviceHoldsPixels) {
        _pages.push_back({.patches = {{corner, white}}, .forLargePictures = forLargePictures});
        return;
    }
    Page& page = _pages.emplace_back(Page{.bitmap = Bitmap(PageSize, PageSize),
                                          .changed = {0, 0, PageSize, PageSize},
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
