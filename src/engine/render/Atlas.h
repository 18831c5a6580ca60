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

/// The pages that hold every rasterised sprite and glyph. Small pictures share pages of `PageSize`; a large one has a
/// page of its own, the smallest whose sides are powers of two. A device makes a page in a time that grows with its
/// pixels (the software GL clears them), so neither kind costs a frame much more than its pictures do.
class Atlas {
public:
    /// The side of a page for small pictures.
    static constexpr int PageSize = 1024;
    /// The side of the first page for small pictures: room for all that a scene draws, so that a frame of it is one
    /// draw call. The card makes it with the window and keeps it when the atlas is emptied, so no shown frame pays for
    /// it, where each page after it is made while the game is played and must cost a frame little.
    static constexpr int FirstPageSize = 2048;
    /// Each picture has a rim of one pixel that repeats its edge, so that filtering never reaches a neighbour; a large
    /// picture's page has room for that and for the white corner, and is at most 2048 pixels a side.
    static constexpr int LargestPicture = 2044;
    /// Plain white on every page: each has a white corner of two by two pixels at its bottom right, and on a page of at
    /// most 2048 pixels a side, this point always falls within it.
    static constexpr Vec2 WhiteUv{2047.f / 2048, 2047.f / 2048};

    /// A row of pictures of about one height.
    struct Shelf {
        int top, height, used;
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
        int width = PageSize, height = PageSize;
        /// Every picture on the page; empty while a device holds the pixels instead.
        Bitmap bitmap;
        /// What a device has yet to upload from the bitmap.
        PixelRect changed;
        /// What a device has yet to upload, while it holds the pixels.
        std::vector<Patch> patches;
        std::vector<Shelf> shelves;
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
    /// Where a region's picture lies on its page, in pixels, without its rim.
    PixelRect Place(const AtlasRegion& region) const;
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
    /// bitmaps for the Rasteriser. The atlas is emptied when this changes.
    void SetDeviceHoldsPixels(bool holds);
    /// Regions are good for as long as this stays the same.
    int Generation() const { return _generation; }
    std::span<Page> Pages() { return _pages; }

private:
    void AddPage(int width, int height, bool forLargePictures);
    /// Of every page together.
    std::size_t Pixels() const;
    void Paste(Page& page, const PixelRect& place, const Bitmap& picture, bool inSlices);

    std::vector<Page> _pages;
    std::size_t _budget;
    int _generation = 0;
    bool _justEmptied = false;
    bool _deviceHoldsPixels = false;
};

}  // namespace Orvane
