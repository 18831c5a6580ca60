#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// All share blocks draw on one pool of points, show it, and break together.
class ShareBlock : public Block {
public:
    /// Adds `hp` to the pool.
    void SetHp(int hp, int maxHp) override;
    /// For a restored run: sets the pool, of which this block then has no share of its own.
    void LoadShareHp(int hp, int maxHp);
    void Damage(int value, Vec2 contactNormal, Ball* ball) override;
    void TrueDamage(int value) override;
    void Heal() override;

    /// Follows a change of the pool.
    void Renewal(bool isChangeMax, bool item);
    /// Breaks this one alone.
    void DestroyThis(bool item);

private:
    void Break(bool sound, bool fx, bool item) override;
    void SetActiveEvent(bool active) override;
    void Join(int hp, int ownShare);
    void BreakAlone(bool fx, bool item);

    int _selfMaxHp = 0;  ///< What it brought into the pool.
};

}  // namespace Orvane
