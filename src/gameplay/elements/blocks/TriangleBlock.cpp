#include "engine/core/Random.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Half a block. `Data.Value` says where its right angle is: 3 bottom right, 4 bottom left, 5 top right, 6 top left.
class TriangleBlock : public Block {
public:
    void SetHp(int hp, int maxHp) override {
        if (Data.Value < 3 || Data.Value > 6) Data.Value = Random::Range(3, 7);
        const Vec2 mirror = Mirror();
        for (const auto& part : _mirrored) part->SetScale(mirror);
        // The lip stays below, so a hanging triangle is a picture of its own.
        _body->SetScale({mirror.x, 1});
        _standing->SetActive(mirror.y > 0);
        _hanging->SetActive(mirror.y < 0);
        _hpText->GetNode().SetLocalPosition((mirror.y > 0 ? _standingLabel : _hangingLabel) * Vec2{mirror.x, 1});
        Block::SetHp(hp, maxHp);
    }

    void Describe(Fields& fields) override;

private:
    Vec2 Mirror() const { return {Data.Value % 2 == 1 ? 1.f : -1.f, Data.Value <= 4 ? 1.f : -1.f}; }

    void PlayHitFlash() override {
        PoolParticle::Show("FX_Tile_Hit_Triangle", Position(), 0.3f).GetNode().SetScale(Mirror());
    }

    void PlayDestroyParticle() override {
        auto& burst = ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("FX_Tile_Destroyed_Triangle", Position());
        burst.Init(1, GetColor(), false);
        burst.GetNode().SetScale(Mirror());
    }

    std::vector<Handle<Node>> _mirrored;
    Handle<Node> _standing, _hanging;
    Vec2 _standingLabel, _hangingLabel;
};

ORVANE_COMPONENT(TriangleBlock, Block, _mirrored, _standing, _hanging, _standingLabel, _hangingLabel)

}  // namespace Orvane
