#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Sends the ball that hits it off at a random angle.
class SpreadBlock : public Block {
public:
    void Damage(int value, Vec2 contactNormal, Ball* ball) override {
        if (ball) {
            const float turn = ball->GetNode().Rotation() + Random::Range(-WidestTurn, WidestTurn);
            Vec2& velocity = ball->RB().velocity;
            velocity = Outward(contactNormal).Rotated(turn) * velocity.Length();
        }
        Block::Damage(value, contactNormal, ball);
    }

private:
    static constexpr float WidestTurn = 80;

    /// Straight out of the face that was hit.
    static Vec2 Outward(Vec2 normal) {
        if (std::abs(normal.y) >= 0.1f) return {0, normal.y < 0 ? -1.f : 1.f};
        return {normal.x < 0 ? -1.f : 1.f, 0};
    }
};

ORVANE_REGISTER(SpreadBlock)

}  // namespace Orvane
