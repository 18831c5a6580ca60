#include "engine/scene/Fields.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// A ball that hits it is out for the turn.
class ThornBlock : public Block {
public:
    void Damage(int value, Vec2 contactNormal, Ball* ball) override {
        if (IsUse) return;
        if (ball) Swallow(*ball);
        Block::Damage(value, contactNormal, ball);
    }
};

ORVANE_REGISTER(ThornBlock)

}  // namespace Orvane
