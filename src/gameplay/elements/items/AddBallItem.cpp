/*
 * The first touch spawns a ball at its place, shows the effect and destroys the item.
 */
#include "engine/scene/Fields.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Item.h"

namespace Orvane {

/// Gives one more ball and leaves at once.
class AddBallItem : public Item {
public:
    void Use(Ball*) override {
        // Sets the flag and tests its old value in one step, so a second touch gives nothing.
        if (std::exchange(IsUse, true)) return;
        GM::Inst().Balls().SpawnGreenBall(Position());
        PoolParticle::Show("FX_AddBall", Position(), 0.5f);
        GM::PlaySound("a_hit_plusball");
        Destroy(true, true, false);
    }
};

ORVANE_REGISTER(AddBallItem)

}  // namespace Orvane
