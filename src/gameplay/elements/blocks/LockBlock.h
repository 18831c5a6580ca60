#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Takes no hits until its key is broken; from then on it is a plain block.
class LockBlock : public Block {
public:
    void SetInvincible(bool invincible);
    void SetHp(int hp, int maxHp) override;
    void Damage(int value, Vec2 contactNormal, Ball* ball) override;

    void Describe(Fields& fields) override;

private:
    void Break(bool sound, bool fx, bool item) override;
    Color HpColor() const override;

    Handle<Node> _objLocked;
    Color _lockedColor;
    Vec2 _lockedLabel;
    bool _isInvincible = true;
};

}  // namespace Orvane
