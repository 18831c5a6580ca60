/*
 * Turns rectangles, sprites, dots and ribbons into the vertices, indices and batches of a frame.
 * `Begin` has to come first, because it sets the state, space and clip that the drawing calls
 * read. Shapes then end in `Quad` or `ExtendRibbon`, which take a batch from `BatchFor` and add
 * corners that `AddVertex` moves to pixels and colours. Successive shapes with the same kind,
 * texture and clip share a batch, so the order of drawing is kept.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace Orvane {
namespace {

/// A convex polygon: a quad, less what two cuts have taken off.
struct Polygon {
    // A cut adds at most one corner to a convex polygon, so two cuts on a quad need no more than
    // 6.
    std::array<Painter::Corner, 8> corners;
    int count = 0;

    // Walks round the edges, keeping corners at 0 or above and adding a point wherever an edge
    // crosses 0. If nothing is kept the count is 0, and a further cut leaves it so.
    Polygon Cut(const Slope& cut) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const auto &a = corners[i], &b = corners[(i + 1) % count];
            const float atA = cut.At(a.position), atB = cut.At(b.position);
            if (atA >= 0) kept.corners[kept.count++] = a;
            if ((atA >= 0) == (atB >= 0)) continue;
            // With 30 at one end and -70 at the other, the crossing lies at 30 / 100 = 0.3 of the
            // edge. The colour needs no blend, since the four corners of a quad start with the
            // same one.
            const float t = atA / (atA - atB);
            kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.color};
        }
        return kept;
    }
};

// Runs round from the bottom left corner. Texture coordinates grow downward while y grows upward,
// so the rectangle's lower edge takes the larger v.
std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.min, {uv.min.x, uv.max.y}, color},
             {{rect.max.x, rect.min.y}, uv.max, color},
             {rect.max, {uv.max.x, uv.min.y}, color},
             {{rect.min.x, rect.max.y}, uv.min, color}}};
}

/// The scale to rasterise at for a sprite that is stretched unevenly. Beyond this the shorter axis would flicker.
float RasterScale(Vec2 scale) {
    constexpr float MostOversampling = 1.4f;
    const auto [least, most] = std::minmax({std::abs(scale.x), std::abs(scale.y)});
    // A stretch of 4 by 1 is rasterised at 1.4, one of 1.2 by 1 at 1.2.
    return std::min(most, least * MostOversampling);
}

}  // namespace

Slope Slope::Between(Vec2 from, Vec2 to) {
    // Two equal points have no direction and would divide by zero; the result is then 0
    // everywhere.
    if (from == to) return {};
    const Vec2 direction = (to - from) / (to - from).SquaredLength();
    return {direction, -Dot(from, direction)};
}

Painter::Painter(Frame& frame, const Rect& view) : _frame(frame) {
    // Height alone sets the scale: a view 10 units high in a frame of 1080 pixels gives 108 pixels
    // per unit on both axes. The y axis is flipped so that the view's top lands on pixel 0.
    const float scale = frame.height / view.Height();
    _worldToPixels = {{scale, 0}, {0, -scale}, {-view.min.x * scale, view.max.y * scale}};
}

void Painter::Begin(const DrawState& state) {
    // Only the address is kept, so the state must outlive the drawing that follows, up to the next
    // `Begin`.
    _state = &state;
    additive = false;
    brush.reset();
    SetSpace(state.placement.transform);
    // The pixel clip is worked out anew only when the world clip differs from the previous
    // visual's.
    if (std::exchange(_worldClip, state.clip) == state.clip) return;

    const Vec2 topLeft = _worldToPixels.Point({state.clip.min.x, state.clip.max.y});
    const Vec2 bottomRight = _worldToPixels.Point({state.clip.max.x, state.clip.min.y});
    const auto pixel = [](float value, float limit) {
        return static_cast<int>(std::lround(std::clamp(value, 0.f, limit)));
    };
    _clip = {pixel(topLeft.x, _frame.width), pixel(topLeft.y, _frame.height), pixel(bottomRight.x, _frame.width),
             pixel(bottomRight.y, _frame.height)};
}

bool Painter::IsVisible(const Rect& rect) const {
    const Rect bounds = _toPixels.Bounds(rect);
    return !bounds.IsEmpty() && bounds.max.x > _clip.left && bounds.min.x < _clip.right && bounds.max.y > _clip.top &&
           bounds.min.y < _clip.bottom;
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (!IsVisible(rect)) return;
    // Staying on the page of the last batch lets a plain rectangle join it instead of starting
    // another.
    const bool onAtlas = !_frame.batches.empty() && _frame.batches.back().kind == Batch::Kind::Atlas;
    DrawRegion({onAtlas ? _frame.batches.back().texture : 0, {Atlas::WhiteUv, Atlas::WhiteUv}}, rect, color);
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& rect, Color color) {
    Quad(Batch::Kind::Atlas, region.page, CornersOf(rect, region.uv, color));
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color color) {
    if (!sprite) return FillRect(rect, color);
    const Vec2 native = sprite.Size();
    if (native == Vec2{} || !IsVisible(rect)) return;
    const Vec2 pixels = rect.Size() * PixelsPerUnit();
    // The raster scale is in pixels per native unit, so the sprite is made for its size on the
    // screen, whatever the node's own scale.
    const float scale = RasterScale({pixels.x / native.x, pixels.y / native.y});
    DrawRegion(SpriteLibrary::Region(sprite, scale, _state->grey), rect, color);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, Color color, float borderScale) {
    const Insets border = sprite.Border();
    if (border == Insets{}) return DrawSprite(sprite, rect, color);
    const Vec2 native = sprite.Size();
    if (native == Vec2{} || rect.IsEmpty() || !IsVisible(rect)) return;

    // Corners that have no room shrink evenly, and so stay round.
    float scale = borderScale;
    // Borders of 40 together in a width of 20 bring the scale down to 0.5. One scale serves both
    // axes.
    if (border.left + border.right > 0) scale = std::min(scale, rect.Width() / (border.left + border.right));
    if (border.top + border.bottom > 0) scale = std::min(scale, rect.Height() / (border.top + border.bottom));

    // The borders' scale sets the sharpness, not that of the stretched middle.
    const auto [page, uv] = SpriteLibrary::Region(sprite, RasterScale(PixelsPerUnit() * scale), _state->grey);
    const Vec2 texel{uv.Width() / native.x, uv.Height() / native.y};
    // x and u run from left to right, y and v from top to bottom, so equal indices mark the same
    // line in the rectangle and the texture.
    const std::array x{rect.min.x, rect.min.x + border.left * scale, rect.max.x - border.right * scale, rect.max.x};
    const std::array y{rect.max.y, rect.max.y - border.top * scale, rect.min.y + border.bottom * scale, rect.min.y};
    const std::array u{uv.min.x, uv.min.x + border.left * texel.x, uv.max.x - border.right * texel.x, uv.max.x};
    const std::array v{uv.min.y, uv.min.y + border.top * texel.y, uv.max.y - border.bottom * texel.y, uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{x[column], y[row + 1]}, {x[column + 1], y[row]}};
            // A side without a border, or a middle with no room left, gives an empty part.
            if (!part.IsEmpty()) DrawRegion({page, {{u[column], v[row]}, {u[column + 1], v[row + 1]}}}, part, color);
        }
    }
}

void Painter::DrawDot(Sprite sprite, Vec2 center, float width, Color color) {
    if (!sprite) return DrawDot(SpriteLibrary::Get().Disc(), center, width * SpriteLibrary::DiscMargin, color);
    const Vec2 native = sprite.Size();
    if (native == Vec2{}) return;
    // A 20 by 10 sprite at width 4 is drawn 4 by 2: the width is met and the height follows in
    // proportion.
    const Vec2 half = native * (width / native.x / 2);
    DrawSprite(sprite, {center - half, center + half}, color);
}

void Painter::DrawFrameCopy(const std::string& name, const Rect& rect, Color color) {
    const auto copy = std::ranges::find(_frame.copyNames, name);
    if (copy == _frame.copyNames.end()) return;
    auto corners = CornersOf(rect, {}, color);
    for (Corner& corner : corners) {
        const Vec2 pixel = _toPixels.Point(corner.position);
        // The coordinates come from where the corner lies on the screen, so the copy appears in
        // register with the picture it was taken from.
        corner.uv = {Clamp01(pixel.x / _frame.width), Clamp01(pixel.y / _frame.height)};
    }
    Quad(Batch::Kind::FrameCopy, static_cast<int>(copy - _frame.copyNames.begin()), corners);
}

void Painter::BeginRibbon(float width) {
    const Sprite disc = SpriteLibrary::Get().Disc();
    _ribbon = SpriteLibrary::Region(disc, width * SpriteLibrary::DiscMargin * PixelsPerUnit().x / disc.Size().x, false);
    _ribbonBegun = false;
}

// Adds a rung of two vertices and joins it to the previous one by two triangles. These reach back
// by index, so nothing that opens another batch may be drawn between the rungs of a ribbon.
void Painter::ExtendRibbon(Vec2 point, Vec2 across, float width, Color color, int cap) {
    if (_clip.IsEmpty()) return;
    // Each rung shows a column of the disc: its middle, or its edge at a cap.
    const Vec2 reach = across * (width * SpriteLibrary::DiscMargin / 2);
    // Turning `reach` to the right gives half a width along the course; a cap of 0 leaves the
    // point in place.
    const Vec2 center = point + Vec2{reach.y, -reach.x} * static_cast<float>(cap);
    const float u = Lerp(_ribbon.uv.min.x, _ribbon.uv.max.x, (cap + 1) / 2.f);
    Batch& batch = BatchFor(Batch::Kind::Atlas, _ribbon.page);
    const int rung = batch.vertexCount;
    AddVertex(batch, {center + reach, {u, _ribbon.uv.min.y}, color});
    AddVertex(batch, {center - reach, {u, _ribbon.uv.max.y}, color});
    // The first rung has nothing behind it to join.
    if (!std::exchange(_ribbonBegun, true)) return;
    AddTriangle(batch, rung - 2, rung - 1, rung);
    AddTriangle(batch, rung - 1, rung + 1, rung);
}

void Painter::Quad(Batch::Kind kind, int texture, const std::array<Corner, 4>& corners) {
    if (_clip.IsEmpty()) return;
    Batch& batch = BatchFor(kind, texture);
    const int first = batch.vertexCount;
    if (brush) {
        Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, 4};
        for (const Slope& cut : brush->cuts) polygon = polygon.Cut(cut);
        for (Corner& corner : std::span(polygon.corners).first(polygon.count)) {
            // The blend is read after cutting and only at the corners, from positions in the
            // current space; between them the vertex colours are interpolated.
            corner.color = corner.color * Lerp(brush->from, brush->to, Clamp01(brush->blend.At(corner.position)));
            AddVertex(batch, corner);
        }
    } else {
        for (const Corner& corner : corners) AddVertex(batch, corner);
    }
    // A fan from the first corner, which suits any convex polygon: 4 corners give 0 1 2 and 0 2 3,
    // and fewer than 3 give nothing.
    for (int last = first + 2; last < batch.vertexCount; ++last) AddTriangle(batch, first, last - 1, last);
}

// Looks at the last batch alone, since joining an earlier one would change what covers what. The
// reference holds only until another batch is added.
Batch& Painter::BatchFor(Batch::Kind kind, int texture) {
    if (!_frame.batches.empty()) {
        Batch& last = _frame.batches.back();
        if (last.kind == kind && last.texture == texture && last.clip == _clip) return last;
    }
    return _frame.batches.emplace_back(Batch{.kind = kind,
                                             .texture = texture,
                                             .clip = _clip,
                                             .firstVertex = static_cast<int>(_frame.vertices.size()),
                                             .firstIndex = static_cast<int>(_frame.indices.size())});
}

void Painter::AddVertex(Batch& batch, const Corner& corner) {
    Pixel color = Pixel::From(corner.color.WithAlpha(corner.color.a * _state->alpha));
    if (_state->grey) color = color.Grey();
    // Has to follow the conversion to a premultiplied pixel: by then the opacity is in the colour,
    // and clearing it no longer dims the light.
    if (additive) color.a = 0;
    _frame.vertices.push_back({_toPixels.Point(corner.position), color, corner.uv});
    ++batch.vertexCount;
}

void Painter::AddTriangle(Batch& batch, int a, int b, int c) {
    for (const int index : {a, b, c}) _frame.indices.push_back(index);
    batch.indexCount += 3;
}

}  // namespace Orvane
