#pragma once

#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Orvane {

/// Where a picture lies in the atlas. In `uv`, `min` is its top left corner.
struct AtlasRegion {
    int page = 0;
    Rect uv;
};

/// Pictures are rasterised in steps of √2, so that a scale animation needs a handful of them rather than one a frame.
/// This is the first step whose size is at least `size`.
int SizeStep(float size);
float SizeOfStep(int step);

/// The pages that hold every rasterised sprite and glyph.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    /// Each picture has a rim of one pixel that repeats its edge, so that filtering never reaches a neighbour.
    static constexpr int LargestPicture = PageSize - 4;
    /// Plain white on every page.
    static constexpr Vec2 WhiteUv{(PageSize - 1.f) / PageSize, (PageSize - 1.f) / PageSize};

    /// A row of pictures of about one height.
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        Bitmap bitmap;
        /// What a device has yet to upload.
        PixelRect changed;
        std::vector<Shelf> shelves;
        bool forLargePictures = false;
    };

    Atlas();
    static Atlas& Get();

    AtlasRegion Add(const Bitmap& picture);
    /// Between frames: empties an atlas that has outgrown its budget. What is still in use is then added anew.
    void Trim();
    /// Regions are good for as long as this stays the same.
    int Generation() const { return _generation; }
    std::span<Page> Pages() { return _pages; }

private:
    void AddPage(bool forLargePictures);

    std::vector<Page> _pages;
    std::size_t _budget;
    int _generation = 0;
    bool _justEmptied = false;
};

}  // namespace Orvane
