#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace Orvane {

class Collider;
class RigidBody;
class SpriteRenderer;
class TrailRenderer;
struct Contact;

/// The looks that have rules of their own.
namespace BallLook {
inline constexpr int Invincible = -1, Default = 1;
inline constexpr int Dice = 36, Fast = 39, Wobbly = 44, Critical = 45, Laser = 49, Random = 50, Triangle = 53;

/// The outline of a ball of that look and half width.
Shape Outline(int look, Vec2 centre, float radius);
}  // namespace BallLook

/// How far a ball walking back gets in one physics step: the table's distance for every walk step delay.
float WalkStep();
/// A walk ends this near its end.
inline constexpr float WalkArrival = 0.1f;

/// One ball of the volley: it flies, damages blocks, sets off help items, lands and walks back to the launch point.
class Ball : public Component {
public:
    /// From the launch until it has come to rest.
    bool IsMoving = false;

    RigidBody& RB() const { return *_body; }
    /// The look that it shows now.
    int BallId() const { return _look; }
    float Radius() const;

    void SetSprite(int look);
    void Launch(Vec2 direction);
    /// Recalls it to `target`, where it stays `shown` or hides.
    void Move(Vec2 target, bool shown);

    void Describe(Fields& fields) override;

private:
    enum class State { Resting, Flying, Walking };

    void OnCreate() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void OnCollided(const Contact& contact);
    void Strike(const Contact& contact);
    void Land();
    void Walk();
    void Watch();

    Handle<SpriteRenderer> _sr;
    Handle<TrailRenderer> _trail;
    Handle<Node> _effect;
    Handle<Collider> _collider;
    RigidBody* _body = nullptr;

    State _state = State::Resting;
    int _look = 0;
    bool _lookHasFlown = false;  ///< Its effect, if it has one, is put on at its first launch.
    float _speed = 0;
    bool _hasBounced = false;
    Vec2 _target;
    bool _shownAtTarget = false;
    int _stepsFlown = 0;
    Vec2 _lastSeenAt;
};

}  // namespace Orvane
