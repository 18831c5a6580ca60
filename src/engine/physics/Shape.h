#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Orvane {

/// How two shapes lie to each other.
struct Separation {
    float gap = 0;  ///< Negative when they overlap. Two polygons that are apart may be further apart than this.
    Vec2 normal;    ///< Toward the first shape: its shortest way out of, or away from, the second.
};

/// Where a moving shape first touches another.
struct Impact {
    float distance = 0;
    Vec2 normal;  ///< From the obstacle toward the moving shape.
};

/// A circle or a convex polygon in the world. Everything here is solved in closed form, so a ball leaves a flush row
/// of blocks at the mirror angle even when it strikes a seam.
class Shape {
public:
    static constexpr std::size_t MaxCorners = 8;

    static Shape Circle(Vec2 centre, float radius);
    static Shape Box(Vec2 centre, Vec2 size, float degrees = 0);
    /// Three to `MaxCorners` corners of a convex outline, in either winding. One squashed flat becomes a point.
    static Shape Polygon(std::span<const Vec2> corners);
    static bool IsConvex(std::span<const Vec2> corners);

    Vec2 Centre() const { return _centre; }
    /// Corners of the upright box around the shape.
    Vec2 Min() const { return _centre + _low; }
    Vec2 Max() const { return _centre + _high; }
    /// The radius of a circle; 0 for a polygon.
    float Radius() const { return _radius; }

    void Translate(Vec2 offset) { _centre += offset; }

    bool Contains(Vec2 point) const;
    Separation SeparationFrom(const Shape& other) const;
    /// Moves along the unit vector `direction`. A shape that starts out overlapping the obstacle hits it at distance 0
    /// when heading deeper, and not at all when heading out.
    std::optional<Impact> Sweep(Vec2 direction, float maxDistance, const Shape& obstacle) const;
    /// The middle of where this shape touches `other`, given the normal of their impact.
    Vec2 ContactPoint(const Shape& other, Vec2 normal) const;

private:
    struct Span {
        float from, to;
    };

    bool IsCircle() const { return _count == 0; }
    std::size_t Next(std::size_t corner) const { return corner + 1 == _count ? 0 : corner + 1; }
    /// How far the polygon reaches from its centre along `axis`.
    float Reach(Vec2 axis) const;
    /// The stretch of `tangent` covered by the polygon's outermost corner or side along `axis`.
    Span Outermost(Vec2 axis, Vec2 tangent) const;
    Separation SeparationOfCircle(Vec2 centre, float radius) const;
    std::optional<Impact> ImpactOfCircle(Vec2 centre, float radius, Vec2 direction) const;
    std::optional<Impact> ImpactOfPolygon(const Shape& mover, Vec2 direction) const;
    template <class Visitor>
    void ForEachSeparatingAxis(const Shape& other, Visitor visit) const;

    Vec2 _centre, _low, _high;
    float _radius = 0;
    std::size_t _count = 0;
    std::array<Vec2, MaxCorners> _corners;  ///< Counter-clockwise, from the centre.
    std::array<Vec2, MaxCorners> _normals;  ///< Of the side that starts at the same corner.
};

}  // namespace Orvane
