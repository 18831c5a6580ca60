#pragma once

#include <functional>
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
    /// Of a page for large pictures, which come in all shapes: how far down it is taken, from `left` to `right`.
    struct Skyline {
        int left, right, top;
    };
    /// Pixels that a device has yet to upload, at their place on the page.
    struct Patch {
        PixelRect place;
        Bitmap pixels;
        /// A large picture that can wait is uploaded a few rows a frame; these have been.
        bool inSlices = false;
        int rowsUploaded = 0;
    };
    struct Page {
        /// Every picture on the page; empty while a device holds the pixels instead.
        Bitmap bitmap;
        /// What a device has yet to upload from the bitmap.
        PixelRect changed;
        /// What a device has yet to upload, while it holds the pixels.
        std::vector<Patch> patches;
        std::vector<Shelf> shelves;
        std::vector<Skyline> skyline;
        bool forLargePictures = false;
    };

    Atlas();
    static Atlas& Get();

    /// With `inSlices`, a device may take the picture over several frames, so that no frame stalls on a large one:
    /// the caller draws something else in its place until IsOnDevice.
    AtlasRegion Add(const Bitmap& picture, bool inSlices = false);
    /// Room for a picture of that size, which Fill paints before the frame is shown: it can be drawn from at once, as
    /// it is being rasterised.
    AtlasRegion Reserve(int width, int height);
    /// Paints a reserved region. Of a picture of another size, what fits is painted and the rest left clear.
    void Fill(const AtlasRegion& region, const Bitmap& picture, bool inSlices = false);
    /// False while a picture added in slices has yet to reach the device.
    bool IsOnDevice(const AtlasRegion& region) const;
    /// Hands a device what it has yet to upload of a page, row by row from `rows` with `pitch` pixels between rows:
    /// every patch whole, but of pictures added in slices no more than `slicePixels`, which is lowered by what it took.
    void Upload(Page& page, long& slicePixels,
                const std::function<void(const PixelRect& place, const Pixel* rows, int pitch)>& upload);
    /// Between frames: empties an atlas that has outgrown its budget. What is still in use is then added anew.
    void Trim();
    /// For a frame with time to spare: adds an empty page for small pictures once the last one is nearly full, so that
    /// a busy frame that fills it need not make one. Small pictures are drawn in the frame that adds them, where large
    /// ones can wait for their page. True if it added one.
    bool AddPageAhead();
    /// Empties the atlas: every region is then to be added anew.
    void Clear();
    /// A graphics card keeps its own copy of every page, so the atlas need not: it then hands out patches, and has no
    /// bitmaps for the Rasteriser; it then starts with a page for large pictures too. The atlas is emptied when this
    /// changes.
    void SetDeviceHoldsPixels(bool holds);
    /// Regions are good for as long as this stays the same.
    int Generation() const { return _generation; }
    std::span<Page> Pages() { return _pages; }

private:
    void AddPage(bool forLargePictures);
    void Paste(Page& page, const PixelRect& place, const Bitmap& picture, bool inSlices);

    std::vector<Page> _pages;
    std::size_t _budget;
    int _generation = 0;
    bool _justEmptied = false;
    bool _deviceHoldsPixels = false;
};

}  // namespace Orvane
