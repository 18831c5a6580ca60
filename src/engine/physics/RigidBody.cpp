/*
 * Ties a body's life cycle to PhysicsWorld and keeps the state that Flight reads and changes in
 * each step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(RigidBody, Component, velocity, _freezeRotation)

void RigidBody::AddForce(Vec2 force) {
    velocity += force * Time::FixedDelta;
}

Vec2 RigidBody::Position() const {
    return GetNode().WorldPosition();
}

void RigidBody::SetPosition(Vec2 worldPosition) {
    // Drops a pending MovePosition, which would otherwise carry the body away again in the next
    // step.
    _destination.reset();
    GetNode().SetWorldPosition(worldPosition);
}

void RigidBody::SetFreezeRotation(bool frozen) {
    _freezeRotation = frozen;
    if (frozen) _spin = 0;
}

void RigidBody::OnCreate() {
    // Colliders switched on earlier may already stand as obstacles; this has them look for their
    // body again.
    for (Collider* collider : GetNode().FindAllInChildren<Collider>()) Global<PhysicsWorld>().Regroup(*collider);
}

void RigidBody::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
    velocity = _lastMove = {};
    _spin = 0;
    _destination.reset();
    // Interpolate no longer visits a body that is off, so its last draw offset would stay.
    GetNode().SetDrawOffset({});
}

// Regroup takes the collider out of _colliders, which is what ends the loop. It skips colliders
// that are off, but those have already left the list.
void RigidBody::OnDestroy() {
    while (!_colliders.empty()) Global<PhysicsWorld>().Regroup(*_colliders.back());
}

}  // namespace Orvane
