#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Orvane {

/// A line through points, solid with round ends or made of dots.
class LineRenderer : public Graphic {
public:
    std::vector<Vec2> points;
    /// Whether points and lengths are in the world's space or the node's.
    bool worldSpace = true;
    float width = 1;
    /// What the colour turns into toward the last point.
    std::optional<Color> endColor;
    /// Above 0, the line is a row of dots this far apart.
    float spacing = 0;
    /// How fast the dots march toward the last point.
    float dotSpeed = 0;
    /// The dot; a disc when there is none.
    Sprite sprite;

    void Draw(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

private:
    void DrawSolid(Painter& painter, float length) const;
    void DrawDots(Painter& painter, float length) const;
    Color ColorAt(float fraction) const { return endColor ? Lerp(color, *endColor, fraction) : color; }
};

}  // namespace Orvane
