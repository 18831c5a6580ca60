#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace Orvane {

class Collider;
class ParticleSystem;
class RigidBody;
struct Contact;

/// The invincible ball: it bounces off walls only, and destroys every block in its way.
class DestroyBall : public Component {
public:
    /// From the launch until it has landed or walked back.
    bool IsMoving = false;

    void Launch(Vec2 direction);
    /// Ends its flight early.
    void Retrieve();
    /// Puts its aura on, as it is armed.
    void OnSkill();
    /// Leaves its aura where it is, to die away, as it is put by.
    void OffSkill();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void OnCollided(const Contact& contact);
    void Touch(Collider& other);
    void AvoidLevelFlight();
    void Finish();
    Task<> HideAura();

    Handle<Node> _sound;
    Handle<ParticleSystem> _aura;
    int _auraIndex = 0;
    Task<> _auraHide;
    RigidBody* _body = nullptr;
    bool _returning = false;
};

}  // namespace Orvane
