#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"

namespace Orvane {

/// The tip of the vertical eraser: it breaks every block that the trigger of its node's body touches.
class DestroyLaser : public Component {
    void OnCreate() override { GetNode().Get<RigidBody>().TriggerEntered.Connect(this, &DestroyLaser::Touch); }

    void Touch(Collider& other) {
        Block* block = other.GetNode().FindInParents<Block>();
        if (!block || block->IsDestroyed()) return;
        block->Destroy(false, true, true);
        GM::PlaySound("a_block_explosion");
        ShowItemDestruction(*block);
    }
};

ORVANE_REGISTER(DestroyLaser)

}  // namespace Orvane
