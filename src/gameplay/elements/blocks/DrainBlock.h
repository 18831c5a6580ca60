#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Eats the nearest block at the end of every move and gains its points. `Data.Value` is 1 once it has had its turn.
class DrainBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override;

    void Describe(Fields& fields) override;

private:
    void MoveEndEvent() override;
    Block* ChooseMeal() const;
    Task<> Drain(Handle<Block> meal);

    Handle<Animator> _aniDrain;
    Handle<PlayParticle> _objParticle;
    int _firstEat = 0;
};

}  // namespace Orvane
