/*
 * Measures the gap between circles and convex polygons, finds where a moving one first strikes
 * another, and locates their point of contact. A shape without corners counts as a circle, so the
 * queries first choose a circle or polygon routine by that; where the roles are swapped to reuse a
 * routine, the normal is flipped back. Polygon pairs share one loop over side normals. Corners are
 * kept relative to the centre, so moving a shape changes the centre alone.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane {
namespace {

constexpr float Far = std::numeric_limits<float>::max();
/// Heading into a surface more shallowly than this is sliding along it.
constexpr float Grazing = 1e-4f;
/// Corners this close to level with each other form a side.
constexpr float Level = 1e-3f;
constexpr float SmallestArea = 1e-6f;

Vec2 Tangent(Vec2 normal) {
    return {-normal.y, normal.x};
}

Separation SeparationOfPoints(Vec2 offset, float radii) {
    const float length = offset.Length();
    // Points that coincide have no direction between them, so a fixed normal avoids dividing by
    // zero.
    return {length - radii, length > 0 ? offset / length : Vec2{0, -1}};
}

/// A circle that starts at `offset` from a point, moving against that point.
std::optional<Impact> ImpactOnPoint(Vec2 offset, float radius, Vec2 direction) {
    const float ahead = -Dot(offset, direction);
    const float aside = Cross(offset, direction);
    if (ahead <= 0 || std::abs(aside) >= radius) return std::nullopt;
    // Back from the closest approach by half the chord: offset {-5, 3}, radius 5 and direction {1,
    // 0} give ahead 5 and aside -3, so the distance is 5 - 4 = 1.
    const float distance = std::max(0.f, ahead - std::sqrt(radius * radius - aside * aside));
    return Impact{distance, (offset + direction * distance).Normalized()};
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
    Shape shape;
    shape._centre = centre;
    shape._radius = radius;
    shape._high = {radius, radius};
    shape._low = -shape._high;
    return shape;
}

Shape Shape::Box(Vec2 centre, Vec2 size, float degrees) {
    const Vec2 right = Vec2{size.x / 2, 0}.Rotated(degrees);
    const Vec2 up = Vec2{0, size.y / 2}.Rotated(degrees);
    Shape shape = Polygon(std::array{-right - up, right - up, right + up, up - right});
    shape._centre = centre;
    return shape;
}

Shape Shape::Polygon(std::span<const Vec2> corners) {
    // Corners past the limit are ignored. With none at all the area stays 0, and the early return
    // below yields a point.
    const std::size_t count = std::min(corners.size(), MaxCorners);
    Shape shape;
    for (const Vec2 corner : corners.first(count)) shape._centre += corner / static_cast<float>(count);

    float area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += Cross(corners[i] - shape._centre, corners[(i + 1) % count] - shape._centre) / 2;
    if (std::abs(area) < SmallestArea) return shape;

    shape._count = count;
    for (std::size_t i = 0; i < count; ++i) {
        // A negative area means clockwise corners, which are read backwards. The normals below
        // point outward only for counter-clockwise order.
        const Vec2 corner = corners[area > 0 ? i : count - 1 - i] - shape._centre;
        shape._corners[i] = corner;
        shape._low = {std::min(shape._low.x, corner.x), std::min(shape._low.y, corner.y)};
        shape._high = {std::max(shape._high.x, corner.x), std::max(shape._high.y, corner.y)};
    }
    for (std::size_t i = 0; i < count; ++i)
        shape._normals[i] = Tangent(shape._corners[i] - shape._corners[(i + 1) % count]).Normalized();
    return shape;
}

bool Shape::IsConvex(std::span<const Vec2> corners) {
    const std::size_t count = corners.size();
    if (count < 3) return false;
    // Every other corner lies strictly on one and the same hand of every side.
    const float winding = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    for (std::size_t side = 0; side < count; ++side) {
        const Vec2 along = corners[(side + 1) % count] - corners[side];
        // Testing every corner against every side, not just successive turns, also rejects
        // outlines that cross themselves, such as a five-pointed star. Corners in a straight line
        // give 0 and fail too.
        for (std::size_t later = 2; later < count; ++later)
            if (Cross(along, corners[(side + later) % count] - corners[side]) * winding <= 0) return false;
    }
    return true;
}

bool Shape::Contains(Vec2 point) const {
    return SeparationOfCircle(point, 0).gap <= 0;
}

/// Calls `visit(normal, gap)` for the sides of both polygons, the normals pointing from this one toward `other`.
template <class Visitor>
void Shape::ForEachSeparatingAxis(const Shape& other, Visitor visit) const {
    // Both shapes must be polygons, as Reach has no corners to measure on a circle. Boxes 2 wide
    // with centres 5 apart along the axis have a gap of 5 - 1 - 1 = 3.
    const auto along = [&](Vec2 axis) {
        visit(axis, Dot(other._centre - _centre, axis) - Reach(axis) - other.Reach(-axis));
    };
    for (std::size_t i = 0; i < _count; ++i) along(_normals[i]);
    for (std::size_t i = 0; i < other._count; ++i) along(-other._normals[i]);
}

Separation Shape::SeparationFrom(const Shape& other) const {
    if (IsCircle()) return other.SeparationOfCircle(_centre, _radius);
    if (other.IsCircle()) {
        const Separation reverse = SeparationOfCircle(other._centre, other._radius);
        return {reverse.gap, -reverse.normal};
    }
    Separation widest{-Far};
    // The widest gap decides: if it is negative, its axis is the one with the least overlap and so
    // the shortest way out.
    other.ForEachSeparatingAxis(*this, [&](Vec2 normal, float gap) {
        if (gap > widest.gap) widest = {gap, normal};
    });
    return widest;
}

std::optional<Impact> Shape::Sweep(Vec2 direction, float maxDistance, const Shape& obstacle) const {
    std::optional<Impact> impact;
    const Separation start = SeparationFrom(obstacle);
    // The gap never exceeds the true distance, so a wider one cannot be closed within this move.
    if (start.gap > maxDistance) return std::nullopt;
    if (start.gap <= 0) {
        impact = Impact{0, start.normal};
    } else if (IsCircle()) {
        impact = obstacle.ImpactOfCircle(_centre, _radius, direction);
    } else if (obstacle.IsCircle()) {
        // Moving the polygon toward a still circle covers the same distance as moving the circle
        // the opposite way.
        impact = ImpactOfCircle(obstacle._centre, obstacle._radius, -direction);
        if (impact) impact->normal = -impact->normal;
    } else {
        impact = obstacle.ImpactOfPolygon(*this, direction);
    }
    // This also drops a shape that starts out overlapping but is heading out, since its normal
    // then points along the direction.
    if (!impact || impact->distance > maxDistance || Dot(impact->normal, direction) > -Grazing) return std::nullopt;
    return impact;
}

Vec2 Shape::ContactPoint(const Shape& other, Vec2 normal) const {
    if (IsCircle()) return _centre - normal * _radius;
    if (other.IsCircle()) return other._centre + normal * other._radius;
    const Vec2 tangent = Tangent(normal);
    const Span mine = Outermost(-normal, tangent);
    const Span theirs = other.Outermost(normal, tangent);
    // The middle of the stretch both sides share: 0 to 4 against 3 to 10 gives 3.5. Sweep moves
    // nothing, so the shapes must already be in their touching positions.
    const float middle = (std::max(mine.from, theirs.from) + std::min(mine.to, theirs.to)) / 2;
    return normal * (Dot(_centre, normal) - Reach(-normal)) + tangent * middle;
}

float Shape::Reach(Vec2 axis) const {
    float reach = -Far;
    for (std::size_t i = 0; i < _count; ++i) reach = std::max(reach, Dot(_corners[i], axis));
    return reach;
}

Shape::Span Shape::Outermost(Vec2 axis, Vec2 tangent) const {
    const float reach = Reach(axis);
    Span span{Far, -Far};
    for (std::size_t i = 0; i < _count; ++i) {
        // A side lying flat against the axis keeps both its corners despite rounding; otherwise
        // one corner remains and the span has no length.
        if (Dot(_corners[i], axis) < reach - Level) continue;
        const float position = Dot(_centre + _corners[i], tangent);
        span = {std::min(span.from, position), std::max(span.to, position)};
    }
    return span;
}

Separation Shape::SeparationOfCircle(Vec2 centre, float radius) const {
    const Vec2 local = centre - _centre;
    if (IsCircle()) return SeparationOfPoints(local, radius + _radius);

    std::size_t side = 0;
    float height = -Far;
    // Picks the side whose line the centre is furthest outside, or, from within, the one nearest
    // to it.
    for (std::size_t i = 0; i < _count; ++i) {
        if (const float above = Dot(local - _corners[i], _normals[i]); above > height) {
            height = above;
            side = i;
        }
    }
    if (height > 0) {
        const Vec2 from = _corners[side];
        const Vec2 to = _corners[Next(side)];
        // Past the end of a side the corner is nearest. For a 2 by 2 box, a circle of radius 2 at
        // {4, 5} is 5 from corner {1, 1}, so the gap is 3.
        if (Dot(local - from, to - from) < 0) return SeparationOfPoints(local - from, radius);
        if (Dot(local - to, to - from) > 0) return SeparationOfPoints(local - to, radius);
    }
    return {height - radius, _normals[side]};
}

std::optional<Impact> Shape::ImpactOfCircle(Vec2 centre, float radius, Vec2 direction) const {
    const Vec2 local = centre - _centre;
    if (IsCircle()) return ImpactOnPoint(local, radius + _radius, direction);

    for (std::size_t i = 0; i < _count; ++i) {
        const float closing = -Dot(direction, _normals[i]);
        const float height = Dot(local - _corners[i], _normals[i]);
        if (closing <= 0 || height < 0) continue;
        // Already within a radius of the line but beyond the side's end, the distance would be
        // negative; clamped to 0, it is left to the test below.
        const float distance = std::max(0.f, (height - radius) / closing);
        const Vec2 side = _corners[Next(i)] - _corners[i];
        const float along = Dot(local + direction * distance - _corners[i], side);
        // Comparing with the squared length saves a root. Both ends are included, so a hit exactly
        // there takes the side's normal, not a corner's.
        if (along >= 0 && along <= Dot(side, side)) return Impact{distance, _normals[i]};
    }
    std::optional<Impact> first;
    for (std::size_t i = 0; i < _count; ++i) {
        const auto impact = ImpactOnPoint(local - _corners[i], radius, direction);
        if (impact && (!first || impact->distance < first->distance)) first = impact;
    }
    return first;
}

std::optional<Impact> Shape::ImpactOfPolygon(const Shape& mover, Vec2 direction) const {
    // They touch from when the last gap closes until the first one opens.
    Impact enter{-Far};
    float leave = Far;
    ForEachSeparatingAxis(mover, [&](Vec2 normal, float gap) {
        const float closing = -Dot(direction, normal);
        if (closing > 0) {
            // Negative when this axis already overlaps, so it only matters if no other gap closes
            // later.
            if (gap / closing > enter.distance) enter = {gap / closing, normal};
        } else if (gap > 0) {
            // A gap that is open and not closing rules out any contact.
            leave = -Far;
        } else if (closing < 0) {
            // Both are negative or the gap is 0: an overlap of 2 opening at 0.5 per unit lasts for
            // a distance of 4.
            leave = std::min(leave, gap / closing);
        }
    });
    if (enter.distance < 0 || enter.distance > leave) return std::nullopt;
    return enter;
}

}  // namespace Orvane
