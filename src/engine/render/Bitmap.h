#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane {

/// A colour whose red, green and blue are already multiplied by its opacity, which keeps edges clean when filtered.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const float scale = Clamp01(color.a) * 255;
        const auto byte = [scale](float value) {
            return static_cast<std::uint8_t>(std::lround(Clamp01(value) * scale));
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
    }
    Pixel Grey() const {
        const auto light = static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
        return {light, light, light, a};
    }
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels from the top left corner; `right` and `bottom` are just outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Orvane
