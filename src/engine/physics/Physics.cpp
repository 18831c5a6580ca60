/*
 * Answers casts and point queries against the obstacles of the global PhysicsWorld. They all go
 * through Near, which refreshes the world first, so nodes moved and colliders switched on since
 * the last step count as well.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Orvane::Physics {
namespace {

std::span<Collider* const> Near(const Shape& shape, Vec2 move, LayerMask mask) {
    auto& world = Global<PhysicsWorld>();
    world.Refresh();
    return world.Obstacles().Near(shape, move, mask);
}

}  // namespace

std::optional<CastHit> Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask) {
    // Makes `distance` a length in world units: a direction of (0, 5) and a distance of 3 sweep 3
    // units, not 15.
    direction = direction.Normalized();
    const auto hit = CollisionTree::FirstSolid(Near(shape, direction * distance, mask), shape, direction, distance);
    if (!hit) return std::nullopt;

    Shape arrived = shape;
    // Moved up to the touch, so that the centre and contact point below belong to the moment of
    // impact and not to the start.
    arrived.Translate(direction * hit->impact.distance);
    return CastHit{.collider = hit->obstacle,
                   .centroid = arrived.Centre(),
                   .point = arrived.ContactPoint(hit->obstacle->WorldShape(), hit->impact.normal),
                   .normal = hit->impact.normal,
                   .distance = hit->impact.distance};
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return Cast(Shape::Circle(origin, radius), direction, distance, mask);
}

std::optional<CastHit> BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask mask) {
    return Cast(Shape::Box(origin, size, degrees), direction, distance, mask);
}

std::vector<Handle<Collider>> OverlapPoint(Vec2 point, LayerMask mask) {
    std::vector<Handle<Collider>> covering;
    // A circle of radius 0 stands in for the point. Near compares only boxes, so Contains has to
    // make the exact test.
    for (Collider* obstacle : Near(Shape::Circle(point, 0), {}, mask))
        if (obstacle->Contains(point)) covering.emplace_back(obstacle);
    return covering;
}

}  // namespace Orvane::Physics
