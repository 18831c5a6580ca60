/*
 * Before its own break is carried out, it picks at random one block that is below its maximum and
 * not destroyed, and heals it.
 */
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// Heals one damaged block when it breaks.
class HealBlock : public Block {
    void Break(bool sound, bool fx, bool item) override {
        std::vector<Block*> damaged = GM::Inst().Grid().All<Block>();
        std::erase_if(damaged,
                      [](const Block* block) { return block->IsDestroyed() || block->HP() >= block->MaxHp(); });
        if (!damaged.empty()) {
            GM::PlaySound("a_block_heal");
            // The upper bound is exclusive: three damaged blocks give 0, 1 or 2. An empty list
            // must not get here.
            damaged[Random::Range(0, static_cast<int>(damaged.size()))]->Heal();
        }
        Block::Break(sound, fx, item);
    }
};

ORVANE_REGISTER(HealBlock)

}  // namespace Orvane
