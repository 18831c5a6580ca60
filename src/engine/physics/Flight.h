#pragma once

#include <array>
#include <optional>

#include "engine/physics/Shape.h"

namespace Orvane {

class Collider;
class Node;
class PhysicsWorld;
class RigidBody;

/// One body's way through one step: it goes from encounter to encounter, in the order in which they lie on its path.
class Flight {
public:
    Flight(PhysicsWorld& world, RigidBody& body);

    void Run(float seconds);

private:
    struct Encounter {
        Collider* own = nullptr;
        Collider* other = nullptr;
        Impact impact;
        bool solid = false;
    };

    /// Bounces on the spot after which a body counts as wedged.
    static constexpr std::size_t WedgeBounces = 6;

    void Turn(float seconds);
    bool OverlapsSolid() const;
    void Fly(float seconds);
    void Advance(Vec2 move);
    std::optional<Encounter> NextEncounter(Vec2 direction, float reach);
    std::optional<Encounter> NextEncounterOf(Collider& own, Vec2 direction, float reach);
    void Bounce(const Encounter& encounter);
    void Enter(const Encounter& encounter);

    PhysicsWorld& _world;
    RigidBody& _body;
    Node& _node;
    /// What it has bounced off since it last made headway.
    std::array<const Collider*, WedgeBounces> _pressed{};
    std::size_t _pressedCount = 0;
    Vec2 _lastNormal;
};

}  // namespace Orvane
