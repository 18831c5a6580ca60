#include "engine/physics/Flight.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace Orvane {
namespace {

/// Shapes this close count as touching; it is well above the rounding of board coordinates.
constexpr float Touching = 0.005f;
/// A body that meets more in one step waits for the next.
constexpr int MaxEncounters = 32;
/// Degrees a second, after a bounce at the very edge of a body.
constexpr float FastestSpin = 900;

/// The way out from between two surfaces that squeeze a body: toward where they open, or along them if parallel.
Vec2 WayOut(Vec2 normal, Vec2 otherNormal, Vec2 velocity) {
    const Vec2 across = (normal - otherNormal).Normalized();
    const Vec2 along{-across.y, across.x};
    const float opening = Dot(along, normal);
    return (std::abs(opening) > 5e-5f ? opening : Dot(along, velocity)) < 0 ? -along : along;
}

}  // namespace

Flight::Flight(PhysicsWorld& world, RigidBody& body) : _world(world), _body(body), _node(body.GetNode()) {}

void Flight::Run(float seconds) {
    _body._lastMove = {};
    _body._lastEnd = _node.AnchoredPosition();
    if (const auto destination = std::exchange(_body._destination, std::nullopt)) {
        Advance(*destination - _node.WorldPosition());
        Fly(0);
    } else {
        Turn(seconds);
        Fly(seconds);
    }
}

void Flight::Turn(float seconds) {
    if (_body._spin == 0) return;
    const float before = _node.Rotation();
    _node.SetRotation(std::fmod(before + _body._spin * seconds, 360.f));
    if (!OverlapsSolid()) return;
    // A corner would swing into something, so the spin rebounds instead.
    _node.SetRotation(before);
    _body._spin = -_body._spin;
}

bool Flight::OverlapsSolid() const {
    return std::ranges::any_of(_body._colliders, [&](const Collider* own) {
        if (own->isTrigger) return false;
        const Shape shape = own->WorldShape();
        return std::ranges::any_of(_world.Obstacles().Near(shape, {}, own->mask), [&](const Collider* other) {
            return !other->isTrigger && shape.SeparationFrom(other->_shape).gap < 0;
        });
    });
}

void Flight::Fly(float seconds) {
    for (int count = 0; count < MaxEncounters; ++count) {
        const float speed = _body.velocity.Length();
        const Vec2 direction = speed > 0 ? _body.velocity / speed : Vec2{};
        const auto encounter = NextEncounter(direction, speed * seconds);
        if (!encounter) return Advance(_body.velocity * seconds);

        const float distance = encounter->impact.distance;
        Advance(direction * distance);
        if (distance > 0) seconds = std::max(0.f, seconds - distance / speed);
        if (distance > Touching) _pressedCount = 0;

        if (encounter->solid)
            Bounce(*encounter);
        else
            Enter(*encounter);

        // What is left of the step is dropped if a handler has switched the body off or put it elsewhere.
        _world.AdmitNewColliders();
        if (!_body._slot || _body._destination || _node.AnchoredPosition() != _body._lastEnd) return;
    }
}

void Flight::Advance(Vec2 move) {
    if (move == Vec2{}) return;
    _node.SetWorldPosition(_node.WorldPosition() + move);
    _body._lastEnd = _node.AnchoredPosition();
    _body._lastMove += move;
}

std::optional<Flight::Encounter> Flight::NextEncounter(Vec2 direction, float reach) {
    // A trigger as large as the body's solid collider must report a wall before the body is gone from it.
    const auto order = [](const Encounter& encounter) {
        return encounter.impact.distance + (encounter.solid ? Touching : 0);
    };
    std::optional<Encounter> first;
    for (Collider* own : _body._colliders) {
        const auto encounter = NextEncounterOf(*own, direction, reach);
        if (encounter && (!first || order(*encounter) < order(*first))) first = encounter;
    }
    return first;
}

std::optional<Flight::Encounter> Flight::NextEncounterOf(Collider& own, Vec2 direction, float reach) {
    const Shape shape = own.WorldShape();
    const auto near = _world.Obstacles().Near(shape, direction * reach, own.mask);

    std::erase_if(own._entered, [&](std::uint64_t serial) {
        const auto other = std::ranges::find(near, serial, &Collider::_serial);
        return other == near.end() || shape.SeparationFrom((*other)->_shape).gap > 2 * Touching;
    });

    std::optional<Encounter> first;
    if (!own.isTrigger && reach > 0) {
        if (const auto hit = CollisionTree::FirstSolid(near, shape, direction, reach)) {
            first = Encounter{&own, hit->obstacle, hit->impact, true};
            reach = hit->impact.distance;
        }
    }
    for (Collider* other : near) {
        if (!own.isTrigger && !other->isTrigger) continue;
        if (std::ranges::find(own._entered, other->_serial) != own._entered.end()) continue;
        const bool inside = shape.SeparationFrom(other->_shape).gap <= Touching;
        if (const auto impact = inside ? Impact{} : shape.Sweep(direction, reach, other->_shape)) {
            first = Encounter{&own, other, *impact, false};
            reach = impact->distance;
        }
    }
    return first;
}

void Flight::Bounce(const Encounter& encounter) {
    const Vec2 normal = encounter.impact.normal;
    const Vec2 lastNormal = std::exchange(_lastNormal, normal);
    Vec2& velocity = _body.velocity;
    if (_pressedCount == WedgeBounces) {
        velocity = WayOut(normal, lastNormal, velocity) * velocity.Length();
        _pressedCount = 0;
        return;
    }
    velocity = Reflect(velocity, normal);

    const auto pressed = std::span(_pressed).first(_pressedCount);
    const bool begins = std::ranges::find(pressed, encounter.other) == pressed.end();
    _pressed[_pressedCount++] = encounter.other;
    if (!begins) return;

    const Shape shape = encounter.own->WorldShape();
    const Vec2 point = shape.ContactPoint(encounter.other->_shape, normal);
    if (!_body._freezeRotation) _body._spin = FastestSpin * Cross((point - shape.Centre()).Normalized(), normal);
    _body.Collided.RaiseGuarded(Contact{*encounter.other, point, normal});
}

void Flight::Enter(const Encounter& encounter) {
    encounter.own->_entered.push_back(encounter.other->_serial);
    _body.TriggerEntered.RaiseGuarded(*encounter.other);
}

}  // namespace Orvane
