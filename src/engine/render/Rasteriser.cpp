/*
 * Walks a frame's batches in order, painting each over a bitmap that starts as the background. A
 * batch takes its texels from an atlas page or from a copy of the picture made by an earlier
 * batch, so the order of batches decides what a copy holds. Triangles are filled row by row: edge
 * crossings give the span, and affine maps give each pixel centre its texture position and colour.
 * The source is added unscaled when blending, so its colours count as already multiplied by their
 * opacity.
 */
#include "engine/render/Rasteriser.h"

#include <array>
#include <stdexcept>

#include "engine/render/Atlas.h"

namespace Orvane {
namespace {

/// Red, green, blue and opacity from 0 to 255, worked on together.
using Channels = float __attribute__((vector_size(16)));
using Integers = int __attribute__((vector_size(16)));

Channels ToChannels(Pixel pixel) {
    return __builtin_convertvector((Integers{pixel.r, pixel.g, pixel.b, pixel.a}), Channels);
}

Pixel ToPixel(Channels channels) {
    // Adding a half before the cut to whole numbers rounds to nearest: 127.6 becomes 128. The
    // clamp is needed because blended sums can pass 255.
    const Integers whole = __builtin_convertvector(channels + 0.5f, Integers);
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(std::clamp<int>(whole[index], 0, 255)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Channels Sample(const Bitmap& texture, Vec2 uv) {
    // Texel centres lie at halves, hence the 0.5: in a texture 4 wide, 0.5 gives x = 1.5, an equal
    // mix of texels 1 and 2. Clamping repeats the border texels outwards.
    const float x = std::clamp(uv.x * texture.width - 0.5f, 0.f, texture.width - 1.f);
    const float y = std::clamp(uv.y * texture.height - 0.5f, 0.f, texture.height - 1.f);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.width - 1), bottom = std::min(top + 1, texture.height - 1);
    const auto row = [&](int at) {
        const Channels first = ToChannels(texture.At(left, at));
        return first + (ToChannels(texture.At(right, at)) - first) * (x - left);
    };
    const Channels upper = row(top);
    return upper + (row(bottom) - upper) * (y - top);
}

/// The first pixel whose centre is not before `edge`.
int PixelFrom(float edge, int least, int most) {
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Used as an exclusive end too, it
    // gives a centre that lies right on a shared edge to one triangle only.
    return static_cast<int>(std::clamp<float>(std::ceil(edge - 0.5f), least, most));
}

/// Two triangles that share an edge compute it from the same ends in the same order, and so agree to the last bit.
float Crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

void FillTriangle(Bitmap& target, const PixelRect& clip, const Bitmap& texture, std::array<Vertex, 3> corners) {
    std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const auto& [a, b, c] = corners;
    const float area = Cross(b.position - a.position, c.position - a.position);
    // A triangle without area has no inverse to take below.
    if (area == 0 || !std::isfinite(area)) return;

    // Maps a point to the weights of b and c; a has what remains up to 1. At b the weights are (1,
    // 0).
    const Affine toWeights = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
    const Affine toUv = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * toWeights;
    const Channels tint = ToChannels(a.color) / 255;
    const Channels towardB = ToChannels(b.color) / 255 - tint, towardC = ToChannels(c.color) / 255 - tint;

    const int bottom = PixelFrom(c.position.y, clip.top, clip.bottom);
    for (int y = PixelFrom(a.position.y, clip.top, clip.bottom); y < bottom; ++y) {
        const float middle = y + 0.5f;
        const float one = Crossing(a.position, c.position, middle);
        // A flat edge is not chosen, which would divide by zero: with a and b level, no row's
        // centre is before b, and with b and c level, every one is.
        const float other =
            middle < b.position.y ? Crossing(a.position, b.position, middle) : Crossing(b.position, c.position, middle);
        const int right = PixelFrom(std::max(one, other), clip.left, clip.right);
        for (int x = PixelFrom(std::min(one, other), clip.left, clip.right); x < right; ++x) {
            const Vec2 center{x + 0.5f, middle};
            const Vec2 weights = toWeights.Point(center);
            const Channels color =
                Sample(texture, toUv.Point(center)) * (tint + towardB * weights.x + towardC * weights.y);
            Pixel& pixel = target.At(x, y);
            pixel = ToPixel(color + ToChannels(pixel) * (1 - color[3] / 255));
        }
    }
}

}  // namespace

Bitmap Rasterise(const Frame& frame) {
    Bitmap target(frame.width, frame.height, frame.background);
    std::vector<Bitmap> copies(frame.copyNames.size());
    for (const Batch& batch : frame.batches) {
        if (batch.kind == Batch::Kind::TakeCopy) {
            // A name copied again replaces its earlier picture for the batches that follow.
            copies[batch.texture] = target;
            continue;
        }
        const Bitmap& texture =
            batch.kind == Batch::Kind::Atlas ? Atlas::Get().Pages()[batch.texture].bitmap : copies[batch.texture];
        // With a graphics card holding the pages, their pixels are not here to be drawn from.
        if (texture.pixels.empty() && batch.indexCount > 0)
            throw std::logic_error("The frame cannot be drawn here while a graphics card holds the pictures");
        // Indices count from the batch's first vertex, not from the frame's.
        const auto corner = [&](int index) {
            return frame.vertices[batch.firstVertex + frame.indices[batch.firstIndex + index]];
        };
        for (int index = 0; index < batch.indexCount; index += 3)
            FillTriangle(target, batch.clip, texture, {corner(index), corner(index + 1), corner(index + 2)});
    }
    return target;
}

}  // namespace Orvane
