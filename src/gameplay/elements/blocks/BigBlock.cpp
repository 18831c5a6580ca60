#include "engine/scene/Fields.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Covers two by two cells, of which the lower left one is its anchor.
class BigBlock : public Block {
public:
    void SetPos(Cell cell) override {
        Block::SetPos(cell);
        Pos.insert(Pos.end(), {{cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x + 1, cell.y - 1}});
    }

private:
    void PlayHitFlash() override { PoolParticle::Show("FX_Tile_Hit_Big", Position(), 0.3f); }
};

ORVANE_REGISTER(BigBlock)

}  // namespace Orvane
