/*
 * Measures the whole line first, then lays ribbons or dots along it, using the length covered so
 * far to place dots and blend the colour.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(LineRenderer, Graphic, points, worldSpace, width, endColor, spacing, dotSpeed, sprite)

void LineRenderer::Draw(Painter& painter, const Rect&) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // The colour divides by this length, and the dots would never reach the end of an infinite
    // one.
    if (length <= 0 || !std::isfinite(length)) return;

    if (worldSpace) painter.SetSpace({});
    painter.additive = additive;
    if (spacing > 0) return DrawDots(painter, length);
    DrawSolid(painter, length);
}

void LineRenderer::DrawSolid(Painter& painter, float length) const {
    float covered = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const Vec2 across = Perpendicular(to - from).Normalized();
        const Color fromColor = ColorAt(covered / length);
        covered += Distance(from, to);
        const Color toColor = ColorAt(covered / length);
        // Each segment is a ribbon of its own with two round caps, so neighbours overlap at a
        // corner and leave no notch.
        painter.BeginRibbon(width);
        painter.ExtendRibbon(from, across, width, fromColor, -1);
        painter.ExtendRibbon(from, across, width, fromColor);
        painter.ExtendRibbon(to, across, width, toColor);
        painter.ExtendRibbon(to, across, width, toColor, 1);
    }
}

void LineRenderer::DrawDots(Painter& painter, float length) const {
    const double marched = Time::Unscaled() * dotSpeed / spacing;
    // With a spacing of 10, a speed of 25 and 1 second gone, 2.5 spacings are marched, so the
    // first dot lies at 5.
    double next = (marched - std::floor(marched)) * spacing;
    float covered = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const float start = std::exchange(covered, covered + Distance(from, to));
        // `next` carries over from segment to segment, which keeps the spacing even round corners.
        for (; next <= covered; next += spacing) {
            const auto along = static_cast<float>(next);
            painter.DrawDot(sprite, MoveTowards(from, to, along - start), width, ColorAt(along / length));
        }
    }
}

}  // namespace Orvane
