#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Layer.h"
#include "engine/physics/Shape.h"

namespace Orvane {

class Collider;

struct CastHit {
    Handle<Collider> collider;
    Vec2 centroid;  ///< The centre of the cast shape as it touches.
    Vec2 point;
    Vec2 normal;  ///< From the obstacle toward the cast shape.
    float distance = 0;
};

/// Questions to the obstacles as they stand now. A cast is the very sweep that bodies fly by, so it foretells a
/// ball's first bounce. It passes through triggers and bodies, and through what it starts in and is heading out of.
namespace Physics {

/// `direction` may have any length; a zero one hits nothing.
std::optional<CastHit> Cast(const Shape& shape, Vec2 direction, float distance, LayerMask mask = LayerMask::All());
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask mask = LayerMask::All());
std::optional<CastHit> BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance,
                               LayerMask mask = LayerMask::All());

/// The obstacles, triggers too, that cover `point`.
std::vector<Handle<Collider>> OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());

}  // namespace Physics
}  // namespace Orvane
