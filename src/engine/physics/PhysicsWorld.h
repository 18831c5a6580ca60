#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/CollisionTree.h"

namespace Orvane {

class RigidBody;

/// The bodies and colliders that are switched on; they enter and leave it by themselves, and the frame loop steps it.
/// The game talks to `RigidBody`, `Collider` and `Physics` instead. Reached as `Global<PhysicsWorld>()`.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    /// Moves every body on by `seconds`, in the order in which they were switched on.
    void Step(float seconds);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has a collider that is switched on look again for its body.
    void Regroup(Collider& collider);

    /// Sorts the colliders switched on since the last call into obstacles and parts of bodies. It is put off until
    /// they are needed, because a pooled object is often placed only after it has been switched on.
    void AdmitNewColliders();
    /// Catches up with all that has been switched on, moved or resized.
    void Refresh();
    CollisionTree& Obstacles() { return _obstacles; }

private:
    void CloseGaps();
    /// Draws each body where it was `1 - share` of a step ago, so flight is smooth at any frame rate.
    void Interpolate(float share);

    CollisionTree _obstacles;
    /// Null where a body has left since the last step.
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _newColliders;
    std::uint64_t _lastSerial = 0;
};

}  // namespace Orvane
