#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Enters with half of its points and counts them up. Above that half it is coloured beyond the scale.
class DoubleBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override {
        Block::SetHp(hp, maxHp);
        _isSpawning = maxHp == Fresh;
        // The run is saved as the row enters, so the record keeps the full points meanwhile.
        if (_isSpawning) DisplayHp(std::max(1, hp / 2));
    }

private:
    void Update() override {
        if (!_isSpawning) return;
        const int step = std::max(1, static_cast<int>(Time::Delta() * static_cast<float>(MaxHp())));
        _isSpawning = HP() + step < MaxHp();
        if (_isSpawning)
            DisplayHp(HP() + step);
        else
            ChangeHp(MaxHp());
    }

    Color HpColor() const override {
        const GM& gm = GM::Inst();
        const int half = MaxHp() / 2;
        // Its lower half spans the whole scale, so that the colour runs on into the one beyond it without a jump.
        if (HP() <= half) return ScaleColor(gm.Colors(), HP(), half, MaxHp());
        const float over = static_cast<float>(HP() - half) / static_cast<float>(std::max(1, MaxHp() - half));
        return Lerp(gm.Colors().back(), gm.HpColors(), Clamp01(over));
    }

    bool _isSpawning = false;
};

ORVANE_REGISTER(DoubleBlock)

}  // namespace Orvane
