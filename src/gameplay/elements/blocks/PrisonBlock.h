#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Keeps the balls that hit it, as many as `Data.Value`, until it breaks.
class PrisonBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override;
    void Damage(int value, Vec2 contactNormal, Ball* ball) override;
    /// The prisons hold every ball: if it has any, it rattles for a second and bursts.
    void AllDestroy();

    void Describe(Fields& fields) override;

private:
    void Break(bool sound, bool fx, bool item) override;
    void ShowBalls();
    Task<> Burst();

    Handle<Node> _balls;  ///< The parent of the prisoners' icons.
    Handle<Animator> _prisonAni;
};

}  // namespace Orvane
