/*
 * Paints an image in two layers: first its filled part, tinted by a gradient if there is one, then
 * a band of light added on top. Both go through one `paint` step that picks the frame copy, the
 * fitted sprite or the sliced one, while the painter's brush decides what is cut away and how it
 * is tinted. So the brush and the additive flag must be set before `paint` runs.
 */
#include "engine/render/Image.h"

#include "engine/render/ImageEffects.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

using Cuts = std::array<Slope, 2>;

template <class Effect>
const Effect* EnabledOn(const Node& node) {
    // The image is itself a component of the node, so a count of one rules out an effect without a
    // search.
    const Effect* effect = node.Components().size() > 1 ? node.TryGet<Effect>() : nullptr;
    return effect && effect->IsEnabled() ? effect : nullptr;
}

Rect FitInto(const Rect& rect, Vec2 size) {
    // A 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2; the smaller, halved, gives
    // 100 by 100 round the centre.
    const Vec2 half = size * (std::min(rect.Width() / size.x, rect.Height() / size.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

/// Keeps what lies from `point` on in `direction`.
Slope Beyond(Vec2 point, Vec2 direction) {
    return {direction, -Dot(point, direction)};
}

/// The part of a turn between two fractions at most a half apart. `sense` is -1 for clockwise.
Cuts Wedge(Vec2 center, float sense, float from, float to) {
    // Two half-planes meet in a convex wedge of at most half a turn, hence the limit. Clockwise
    // from 0 to 0.25, the first keeps what is right of the centre and the second what is above it.
    const auto onward = [&](float turn) { return Vec2{0, 1}.Rotated(sense * (turn * 360 + 90)); };
    return {Beyond(center, onward(from)), Beyond(center, -onward(to))};
}

/// Calls `draw` with each convex piece of the filled part.
template <class Draw>
void ForEachFilledPiece(FillMethod method, float amount, const Rect& rect, Draw draw) {
    // Default cuts are 0 everywhere, which counts as kept, so they take nothing off.
    if (amount >= 1) return draw(Cuts{});
    switch (method) {
        // With x from 0 to 100 and an amount of 0.3, the cut is 30 - x, which is negative beyond
        // 30.
        case FillMethod::Left: return draw(Cuts{Beyond(Lerp(rect.min, rect.max, amount), {-1, 0})});
        case FillMethod::Right: return draw(Cuts{Beyond(Lerp(rect.max, rect.min, amount), {1, 0})});
        case FillMethod::Bottom: return draw(Cuts{Beyond(Lerp(rect.min, rect.max, amount), {0, -1})});
        case FillMethod::Top: return draw(Cuts{Beyond(Lerp(rect.max, rect.min, amount), {0, 1})});
        case FillMethod::Clockwise:
        case FillMethod::CounterClockwise:
            const float sense = method == FillMethod::Clockwise ? -1 : 1;
            draw(Wedge(rect.Center(), sense, 0, std::min(amount, 0.5f)));
            if (amount > 0.5f) draw(Wedge(rect.Center(), sense, 0.5f, amount));
    }
}

/// The two halves of a band that crosses from corner to corner, each fading outward from its middle.
std::array<Painter::Brush, 2> ShineBrushes(const Shine& shine, const Rect& rect) {
    const Vec2 course = Vec2{1, 0}.Rotated(-25);
    const float length = Dot(rect.Size(), {course.x, -course.y});
    const Vec2 half = course * (length * shine.bandWidth / 2);
    // At progress 0 the band's front edge just touches the top left corner; at 1 its rear edge
    // leaves the bottom right one.
    const Vec2 middle = rect.Center() + course * (length * (1 + shine.bandWidth) * (shine.Progress() - 0.5f));
    const auto side = [&](Vec2 outward) {
        return Painter::Brush{{Beyond(middle, outward), Beyond(middle + outward, -outward)},
                              Slope::Between(middle, middle + outward),
                              Color{.a = shine.brightness},
                              Color{.a = 0}};
    };
    return {side(half), side(-half)};
}

}  // namespace

ORVANE_COMPONENT(Image, Graphic, sprite, preserveAspect, borderScale, fillAmount, fillMethod, screenTexture)

void Image::OnCreate() {
    const Node& node = GetNode();
    if (node.SizeDelta() == Vec2{} && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite.Size());
}

void Image::Draw(Painter& painter, const Rect& nodeRect) const {
    if (color.a <= 0 || fillAmount <= 0 || nodeRect.IsEmpty()) return;
    const bool fitted = preserveAspect && sprite.Size() != Vec2{};
    const Rect rect = fitted ? FitInto(nodeRect, sprite.Size()) : nodeRect;
    const auto paint = [&] {
        if (!screenTexture.empty()) return painter.DrawFrameCopy(screenTexture, rect, color);
        if (fitted) return painter.DrawSprite(sprite, rect, color);
        painter.DrawSliced(sprite, rect, color, borderScale);
    };

    Painter::Brush brush;
    if (const auto* gradient = EnabledOn<Gradient>(GetNode()))
        brush = {{}, Slope::Between({0, rect.min.y}, {0, rect.max.y}), gradient->bottom, gradient->top};
    painter.additive = additive;
    ForEachFilledPiece(fillMethod, fillAmount, rect, [&](const Cuts& cuts) {
        brush.cuts = cuts;
        painter.brush = brush;
        paint();
    });

    // From 1 on the sweep is in its pause, and the band would lie outside the rectangle.
    if (const auto* shine = EnabledOn<Shine>(GetNode()); shine && shine->Progress() < 1) {
        painter.additive = true;
        for (const Painter::Brush& half : ShineBrushes(*shine, rect)) {
            painter.brush = half;
            paint();
        }
    }
}

}  // namespace Orvane
