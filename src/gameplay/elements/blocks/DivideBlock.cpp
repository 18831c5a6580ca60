#include <algorithm>

#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Leaves two blocks of half its points when it breaks.
class DivideBlock : public Block {
    void Break(bool sound, bool fx, bool item) override {
        GM::Inst().Effects().SpawnDividedBlock(std::max(1, MaxHp() / 2), Data.Anchor());
        Block::Break(sound, fx, item);
    }
};

ORVANE_REGISTER(DivideBlock)

}  // namespace Orvane
