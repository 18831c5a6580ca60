#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Flight.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace Orvane {

PhysicsWorld::PhysicsWorld() {
    FrameLoop::On(Phase::Physics).Connect(this, [this] { Step(Time::FixedDelta); });
    // As late as can be, to see every body that the game has placed by hand in this frame.
    FrameLoop::On(Phase::Layout).Connect(this, [this] { Interpolate(Time::FixedFraction()); });
}

void PhysicsWorld::Step(float seconds) {
    CloseGaps();
    Refresh();
    // A body that a handler switches on starts with the next step.
    for (std::size_t slot = 0, count = _bodies.size(); slot < count; ++slot)
        if (RigidBody* body = _bodies[slot]) Flight(*this, *body).Run(seconds);
}

void PhysicsWorld::Add(RigidBody& body) {
    body._slot = _bodies.size();
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    if (const auto slot = std::exchange(body._slot, std::nullopt)) _bodies[*slot] = nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    _newColliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider._serial = 0;
    collider._entered.clear();
    if (RigidBody* body = std::exchange(collider._body, nullptr)) std::erase(body->_colliders, &collider);
    _obstacles.Remove(collider);
    std::erase(_newColliders, &collider);
}

void PhysicsWorld::Regroup(Collider& collider) {
    if (collider._serial == 0) return;
    Remove(collider);
    Add(collider);
}

void PhysicsWorld::AdmitNewColliders() {
    for (Collider* collider : _newColliders) {
        collider->_body = collider->GetNode().FindInParents<RigidBody>();
        if (collider->_body) {
            collider->_body->_colliders.push_back(collider);
            // Room for the four cells round a corner, so that a body in flight does not allocate.
            collider->_entered.reserve(4);
        } else {
            _obstacles.Add(*collider);
        }
    }
    _newColliders.clear();
}

void PhysicsWorld::Refresh() {
    _obstacles.Refresh();
    AdmitNewColliders();
}

void PhysicsWorld::CloseGaps() {
    if (std::erase(_bodies, nullptr) == 0) return;
    for (std::size_t slot = 0; slot < _bodies.size(); ++slot) _bodies[slot]->_slot = slot;
}

void PhysicsWorld::Interpolate(float share) {
    for (const RigidBody* body : _bodies) {
        if (!body) continue;
        Node& node = body->GetNode();
        const bool placedByHand = node.AnchoredPosition() != body->_lastEnd;
        node.SetDrawOffset(placedByHand ? Vec2{} : body->_lastMove * (share - 1));
    }
}

}  // namespace Orvane
