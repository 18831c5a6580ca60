#include <string>

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Item.h"

namespace Orvane {

/// Counts the balls that pass, and at the tenth damages the cells round it. Its saved value is the touches so far, so
/// that a resumed run goes on counting where it stopped.
class BoomItem : public Item {
public:
    void SetPos(Cell cell) override {
        Item::SetPos(cell);
        _bomb->SetActive(true);
        SetCount(Data.Value > 0 && Data.Value < Touches ? Touches - Data.Value : Touches);
    }

    void Use(Ball*) override {
        if (IsUse) return;
        SetCount(_count - 1);
        GM::PlaySound("a_hit_spread");
        IsUse = _count <= 0;
        if (IsUse) StartRoutine(Explosion());
    }

    void Describe(Fields& fields) override;

private:
    static constexpr int Touches = 10, Range = 1, Damage = 10;

    void SetCount(int count) {
        _count = count;
        Data.Value = Touches - count;
        _countLabel->SetText(std::to_string(count));
    }

    Task<> Explosion() {
        GM::Inst().Effects().BoomItem(Data.Anchor(), Range, Damage);
        _bomb->SetActive(false);
        _effect->Play();
        co_await Delay(0.5f);
        Destroy(false, true, false);
    }

    Handle<Node> _bomb;
    Handle<Text> _countLabel;
    Handle<PlayParticle> _effect;
    int _count = 0;
};

ORVANE_COMPONENT(BoomItem, Item, _bomb, _countLabel, _effect)

}  // namespace Orvane
