#include "engine/scene/Fields.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Stands on a corner, so that balls leave it at a slant.
class RotationBlock : public Block {
    static constexpr float StartRotation = 45;

    void PlayHitFlash() override { PoolParticle::Show("FX_Tile_Hit_Rotation", Position(), 0.3f); }

    void PlayDestroyParticle() override {
        ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("Destroyed_Rotation", Position(), StartRotation)
            .Init(1, GetColor(), false);
    }
};

ORVANE_REGISTER(RotationBlock)

}  // namespace Orvane
