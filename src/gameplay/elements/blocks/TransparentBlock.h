#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Is there and not there by turns. Hidden, it still stands in the way of the balls, but no hit tells on it. It
/// starts hidden.
class TransparentBlock : public Block {
public:
    void SetPos(Cell cell) override;
    void Damage(int value, Vec2 contactNormal, Ball* ball) override;
    /// Hides it if it is shown, and the other way round.
    void SetTransparent() { SetHidden(!_hidden); }

    void Describe(Fields& fields) override;

private:
    void SetHidden(bool hidden);
    void ShowHp() override;

    Handle<Graphic> _srHide;
    bool _hidden = true;
};

}  // namespace Orvane
