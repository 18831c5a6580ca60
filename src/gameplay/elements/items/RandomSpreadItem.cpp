/*
 * A touch replaces the ball's direction but keeps its speed, and the item stays usable for the
 * next ball.
 */
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/DestroyBall.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Item.h"

namespace Orvane {

/// Sends every ball that passes upward, at a random angle.
class RandomSpreadItem : public Item {
public:
    void Use(Ball* ball) override {
        constexpr float WidestTurn = 30;
        IsUse = true;
        // Without a ball, it is the board's invincible ball that gets turned.
        RigidBody& body = ball ? ball->RB() : GM::Inst().InvincibleBall().GetNode().Get<RigidBody>();
        const float turn = body.GetNode().Rotation() + Random::Range(-WidestTurn, WidestTurn);
        // A velocity of (3, 4) has length 5, so it becomes (0, 5) and is then turned by the angle,
        // which is the body's rotation plus at most 30 either way.
        body.velocity = Vec2{0, body.velocity.Length()}.Rotated(turn);
        _effect->Play();
        GM::PlaySound("a_hit_spread");
    }

    void Describe(Fields& fields) override;

private:
    Handle<PlayParticle> _effect;
};

ORVANE_COMPONENT(RandomSpreadItem, Item, _effect)

}  // namespace Orvane
