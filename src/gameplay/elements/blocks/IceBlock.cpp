/*
 * The row alone decides how much ice there is: the cover shown and the hits let through both
 * follow from it, and no melt state is stored. Moving down plays the change, and the end of a move
 * corrects a cover that no longer fits the row.
 */
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Takes no hits under its ice, which melts as it comes down the first rows.
class IceBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override {
        Block::SetHp(hp, maxHp);
        ShowCover(1);
    }

    void MoveDown() override {
        Block::MoveDown();
        if (Data.PosY != CrackRow && Data.PosY != MeltRow) return;
        ShowCover(0);
        GM::PlaySound("a_block_ice");
    }

    void Damage(int value, Vec2 contactNormal, Ball* ball) override {
        // A cracked cover still protects: on row 2 hits bounce off, from row 3 on they count.
        if (Data.PosY < MeltRow) return Repel(contactNormal, ball);
        Block::Damage(value, contactNormal, ball);
    }

    void Describe(Fields& fields) override;

private:
    static constexpr int CrackRow = 2, MeltRow = 3;

    /// Lifted back up, it freezes again.
    void MoveEndEvent() override {
        if (_iceAni->CurrentState() != Cover()) ShowCover(1);
    }

    std::string_view Cover() const { return Data.PosY < CrackRow ? "Frozen" : Data.PosY < MeltRow ? "Melt1" : "Melt2"; }
    void ShowCover(float progress) { _iceAni->Play(Cover(), progress); }

    Handle<Animator> _iceAni;
};

ORVANE_COMPONENT(IceBlock, Block, _iceAni)

}  // namespace Orvane
