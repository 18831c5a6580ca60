#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Layer.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Orvane {

class RigidBody;

/// An outline that moves, turns, scales and mirrors with its node. On or below a node with a `RigidBody` it is part
/// of that body; otherwise it is an obstacle that bodies and casts meet.
class Collider : public Component {
public:
    Vec2 offset;
    /// A trigger stops nothing; bodies only report having entered it, or it having entered something.
    bool isTrigger = false;
    Layer layer = Layer::Default;
    /// The obstacles it meets as part of a body.
    LayerMask mask = LayerMask::All();

    /// Where it is now, in the world.
    virtual Shape WorldShape() const = 0;
    bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionTree;
    friend class Flight;
    friend class PhysicsWorld;

    static constexpr int NoProxy = -1;

    Shape _shape;
    RigidBody* _body = nullptr;
    int _proxy = NoProxy;
    /// New each time it is switched on, so a pooled object counts as another; 0 while off.
    std::uint64_t _serial = 0;
    /// The serials of the obstacles it has entered and not yet left.
    std::vector<std::uint64_t> _entered;
};

/// Under an uneven scale it stays round, at the larger of the two.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

/// Three to eight corners of a convex polygon, in either winding.
class ConvexOutline {
public:
    ConvexOutline() = default;
    /// Throws std::invalid_argument for any other list.
    explicit ConvexOutline(std::vector<Vec2> corners);

    const std::vector<Vec2>& Corners() const { return _corners; }

private:
    std::vector<Vec2> _corners;
};

/// In a template: "-8 -8, 8 -8, 8 8".
void ParseField(std::string_view text, ConvexOutline& outline);

class PolygonCollider : public Collider {
public:
    ConvexOutline points;

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

}  // namespace Orvane
