#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Loses no points in its bubble. The first hit sets `IsUse`, and the bubble then pops with the next row.
class BubbleBlock : public Block {
public:
    void SetPos(Cell cell) override;
    void Damage(int value, Vec2 contactNormal, Ball* ball) override;
    /// Out of its bubble it is a plain block.
    void SetInvincible(bool invincible);

    void Describe(Fields& fields) override;

private:
    void SetBubbleAlpha(int valueId);

    Handle<Graphic> _srBubble;
    bool _isInvincible = false;
};

}  // namespace Orvane
