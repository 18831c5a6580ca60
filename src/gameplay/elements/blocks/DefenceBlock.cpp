/*
 * Turns hits away by the side they strike. SetPos draws the shielded sides if the record has none
 * and shows their shields; Damage then compares them with the contact normal.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Takes no hits on its shielded sides, which are the bits of `Data.Value`.
class DefenceBlock : public Block {
public:
    void SetPos(Cell cell) override {
        Block::SetPos(cell);
        // ChooseSides sets at least one bit, so zero means that no sides were drawn yet, and a
        // restored block keeps its own.
        if (Data.Value == 0) ChooseSides();
        for (std::size_t i = 0; i < _objShield.size(); ++i) _objShield[i]->SetActive(Data.Value & (1 << i));
    }

    void Damage(int value, Vec2 contactNormal, Ball* ball) override {
        constexpr float Facing = 0.1f;
        // A corner can strike two sides: (0.7, 0.7) gives Top and Right, 12, and either shield
        // repels it. A zero normal gives 0 and gets through.
        const int struck = (contactNormal.y <= -Facing ? Bottom : 0) | (contactNormal.x <= -Facing ? Left : 0) |
                           (contactNormal.y >= Facing ? Top : 0) | (contactNormal.x >= Facing ? Right : 0);
        if (struck & Data.Value) return Repel(contactNormal, ball);
        Block::Damage(value, contactNormal, ball);
    }

    void Describe(Fields& fields) override;

private:
    using Kind = Define::SpecialBlock;
    static constexpr int Bottom = 1, Left = 2, Top = 4, Right = 8;

    void ChooseSides() {
        // Against a wall, three shields could leave no side open.
        if (Data.Is(Kind::Shield3) && (Data.PosX == 0 || Data.PosX == Define::Columns - 1))
            Data.Id = static_cast<int>(Kind::Shield2);
        const std::size_t count = Data.Is(Kind::Shield3) ? 3 : Data.Is(Kind::Shield2) ? 2 : 1;
        int sides[] = {Bottom, Left, Top, Right};
        // Left out of the shuffle, Bottom stays first and is sure to be taken. So a single shield
        // is at the bottom, and a block above a shielded one has Bottom among its sides.
        std::span<int> drawn = std::span(sides).subspan(count == 1 || StandsOnShields() ? 1 : 0);
        Random::Source().Shuffle(drawn);
        for (const int side : std::span(sides).first(count)) Data.Value |= side;
    }

    bool StandsOnShields() const {
        return std::ranges::any_of(GM::Inst().Grid().lElement(), [&](const Element* other) {
            return other->Data.Anchor() == Cell{Data.PosX, Data.PosY + 1} &&
                   (other->Data.Is(Kind::Shield2) || other->Data.Is(Kind::Shield3));
        });
    }

    std::vector<Handle<Node>> _objShield;  ///< In the order of the bits.
};

ORVANE_COMPONENT(DefenceBlock, Block, _objShield)

}  // namespace Orvane
