/*
 * Each step down either dashes two rows or falls back on the ordinary move. It dashes once its
 * initial wait is over, if it is on the board above the warning row and the two cells below it are
 * empty.
 */
#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Comes down two rows at a time when the way is free.
class RushBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override {
        Block::SetHp(hp, maxHp);
        _firstMove = MovesBeforeActing(maxHp);
    }

    void MoveDown() override {
        // Counted before the test, so a wait of 1 already allows a dash on this step.
        if (_firstMove > 0) --_firstMove;
        if (_firstMove > 0 || Data.PosY < 1 || Data.PosY >= Define::WarningRow || IsBlocked()) return Block::MoveDown();
        GM::PlaySound("a_block_dash");
        StartRoutine(ShowDash());
        SetMovePos(2);
    }

    void Describe(Fields& fields) override;

private:
    bool IsBlocked() const {
        const auto inTheWay = [&](Cell cell) {
            // From row 4 it looks at rows 5 and 6 of its own column. Its own row is left out, or
            // it would block itself.
            return cell.x == Data.PosX && cell.y > Data.PosY && cell.y <= Data.PosY + 2;
        };
        return std::ranges::any_of(GM::Inst().Grid().lElement(),
                                   [&](const Element* other) { return std::ranges::any_of(other->Pos, inTheWay); });
    }

    Task<> ShowDash() {
        co_await Delay(0.25f);
        PoolParticle::Show("FX_Dash_Start", Position(), 1);
        _fxDash->SetColor(GetColor());
        _fxDash->Play();
    }

    Handle<PlayParticle> _fxDash;
    int _firstMove = 0;
};

ORVANE_COMPONENT(RushBlock, Block, _fxDash)

}  // namespace Orvane
