#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Jumps to a free cell when a ball hits it.
class MoveBlock : public Block {
public:
    void Damage(int value, Vec2 contactNormal, Ball* ball) override;
    /// It has been put in its new cell, and appears there.
    void MoveEndAni();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Task<> Land();

    Handle<PlayParticle> _moveParticle;
    bool _isMoving = false;
};

}  // namespace Orvane
