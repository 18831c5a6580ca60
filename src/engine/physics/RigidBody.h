#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {

class Collider;

/// A bounce that has just happened.
struct Contact {
    Collider& other;
    Vec2 point;
    Vec2 normal;  ///< From the obstacle toward the body.
};

/// Flies its node in straight lines and mirrors it off obstacles: unit mass, no gravity, friction or loss. Bodies
/// never meet each other. Handlers may change the velocity, move the node or switch anything off.
class RigidBody : public Component {
public:
    /// World units a second. Switching the body off clears it.
    Vec2 velocity;

    /// Raised after each bounce, with `velocity` already mirrored.
    Signal<const Contact&> Collided;
    /// Raised with the obstacle when one of the body's colliders starts to overlap it and either is a trigger.
    Signal<Collider&> TriggerEntered;

    /// A one-off push, lasting one step: adds `force` / 50 to the velocity.
    void AddForce(Vec2 force);

    Vec2 Position() const;
    /// Puts the body there at once.
    void SetPosition(Vec2 worldPosition);
    /// Glides there during the next step in place of flying, through anything in the way.
    void MovePosition(Vec2 worldPosition) { _destination = worldPosition; }

    /// Frozen at first. When free, an off-centre bounce sets the body spinning.
    void SetFreezeRotation(bool frozen);
    bool FreezeRotation() const { return _freezeRotation; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Flight;
    friend class PhysicsWorld;

    bool _freezeRotation = true;
    float _spin = 0;  ///< Degrees a second.
    std::optional<Vec2> _destination;
    std::vector<Collider*> _colliders;
    /// Its place in the world's list while switched on.
    std::optional<std::size_t> _slot;
    /// The last step's move and the anchored position at which it ended, for drawing between steps.
    Vec2 _lastMove, _lastEnd;
};

}  // namespace Orvane
