#include "engine/scene/Fields.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Stands on a corner; its template turns body and collider.
class RotationBlock : public Block {
    void PlayDestroyParticle() override {
        ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("Destroyed_Rotation", Position(), _body->Rotation())
            .Init(1, GetColor(), false);
    }
};

ORVANE_REGISTER(RotationBlock)

}  // namespace Orvane
