/*
 * Works out each collider's outline in the world from its node's transform, and enters the
 * collider into PhysicsWorld or withdraws it as it is switched on or off. Boxes and polygons share
 * PlacePolygon, while a circle is placed on its own because it has to stay round.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

Shape PlacePolygon(const Collider& collider, std::span<const Vec2> corners) {
    const Affine transform = collider.GetNode().WorldTransform();
    // A default-made ConvexOutline has no corners and never met the constructor's check; it
    // becomes a circle of radius 0 at the offset.
    if (corners.empty()) return Shape::Circle(transform.Point(collider.offset), 0);
    // ConvexOutline refuses more than MaxCorners, so the corners fit this fixed array.
    std::array<Vec2, Shape::MaxCorners> placed;
    std::ranges::transform(corners, placed.begin(),
                           [&](Vec2 corner) { return transform.Point(collider.offset + corner); });
    return Shape::Polygon(std::span(placed).first(corners.size()));
}

}  // namespace

ORVANE_COMPONENT(Collider, Component, offset, isTrigger, layer, mask)
ORVANE_COMPONENT(CircleCollider, Collider, radius)
ORVANE_COMPONENT(BoxCollider, Collider, size)
ORVANE_COMPONENT(PolygonCollider, Collider, points)

void ParseField(std::string_view text, LayerMask& mask) {
    // Emptied first because Add only sets bits; a collider's mask starts as All and would
    // otherwise stay so.
    mask = {};
    for (const Layer layer : ParseFieldAs<std::vector<Layer>>(text)) mask.Add(layer);
}

void Collider::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

Shape CircleCollider::WorldShape() const {
    const Affine transform = GetNode().WorldTransform();
    // Axes of length 2 and 3 turn a radius of 0.5 into 1.5.
    const float scale = std::sqrt(std::max(transform.xAxis.SquaredLength(), transform.yAxis.SquaredLength()));
    return Shape::Circle(transform.Point(offset), radius * scale);
}

Shape BoxCollider::WorldShape() const {
    const Vec2 half = size / 2;
    // The corners go round the outline in turn: a size of 2 by 4 gives (-1, -2), (1, -2), (1, 2),
    // (-1, 2).
    return PlacePolygon(*this, std::array{-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}});
}

ConvexOutline::ConvexOutline(std::vector<Vec2> corners) : _corners(std::move(corners)) {
    if (_corners.size() > Shape::MaxCorners || !Shape::IsConvex(_corners))
        throw std::invalid_argument("a polygon needs three to eight corners of a convex outline");
}

void ParseField(std::string_view text, ConvexOutline& outline) {
    outline = ConvexOutline(ParseFieldAs<std::vector<Vec2>>(text));
}

Shape PolygonCollider::WorldShape() const {
    return PlacePolygon(*this, points.Corners());
}

}  // namespace Orvane
