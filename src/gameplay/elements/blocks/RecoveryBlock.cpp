#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/Utils.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Refills its own points at the end of every move, and shows them as a level.
class RecoveryBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override {
        Block::SetHp(hp, maxHp);
        _firstActive = MovesBeforeActing(maxHp);
        _isHealing = false;
    }

    void Describe(Fields& fields) override;

private:
    void MoveEndEvent() override {
        if (_firstActive > 0) --_firstActive;
        if (_firstActive > 0 || Data.PosY <= 0 || HP() >= MaxHp()) return;
        _isHealing = true;
        GM::PlaySound("a_block_recovery");
    }

    void Update() override {
        if (!_isHealing) return;
        ChangeHp(HP() + std::max(1, static_cast<int>(Time::Delta() * static_cast<float>(MaxHp()))));
        _isHealing = HP() < MaxHp();
    }

    /// Coloured by its own points alone, whatever the row around it.
    Color HpColor() const override { return ScaleColor(GM::Inst().Colors(), HP(), MaxHp()); }

    void ShowHp() override {
        Block::ShowHp();
        _objGauge->color = Extension::ChangeRGB(_objGauge->color, GetColor());
        const float level = MaxHp() > 0 ? Clamp01(static_cast<float>(HP()) / static_cast<float>(MaxHp())) : 0.f;
        const Vec2 at = _objGauge->GetNode().LocalPosition();
        _objGauge->GetNode().SetLocalPosition({at.x, std::nearbyint(level * GaugeTravel - GaugeTravel)});
    }

    /// The gauge rises from this far below its window when empty to fill it when full.
    static constexpr float GaugeTravel = 13;

    Handle<Image> _objGauge;
    int _firstActive = 0;
    bool _isHealing = false;
};

ORVANE_COMPONENT(RecoveryBlock, Block, _objGauge)

}  // namespace Orvane
