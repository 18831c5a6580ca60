/*
 * Each ball that hits is swallowed and counted twice, in this block's saved value and in the
 * board's total over all prisons. When that total reaches the number of balls, the board effects
 * are told to destroy the prisons; a break hands the balls back.
 */
#include "gameplay/elements/blocks/PrisonBlock.h"

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"

namespace Orvane {

ORVANE_COMPONENT(PrisonBlock, Block, _balls, _prisonAni)

void PrisonBlock::SetHp(int hp, int maxHp) {
    // The saved value may already hold prisoners, so they join the total here.
    GM::Inst().PrisonBallCount += Data.Value;
    ShowBalls();
    Block::SetHp(hp, maxHp);
}

void PrisonBlock::ShowBalls() {
    for (int i = 0; i < _balls->ChildCount(); ++i) _balls->Child(i).SetActive(i < Data.Value);
}

void PrisonBlock::Damage(int value, Vec2 contactNormal, Ball* ball) {
    GM& gm = GM::Inst();
    if (ball) {
        ++Data.Value;
        ++gm.PrisonBallCount;
        ShowBalls();
        Swallow(*ball);
    }
    Block::Damage(value, contactNormal, ball);
    // Checked after the damage, because a break takes its balls off the total again.
    if (gm.PrisonBallCount >= gm.Balls().BallCount()) gm.Effects().DestroyPrisonBlock();
}

void PrisonBlock::AllDestroy() {
    if (Data.Value > 0) StartRoutine(Burst());
}

Task<> PrisonBlock::Burst() {
    _prisonAni->Continue("Rattle");
    co_await Delay(1);
    Destroy(false, true, true);
}

void PrisonBlock::Break(bool sound, bool fx, bool item) {
    // Emptied at once, so that a repeated break would neither subtract nor release the same balls
    // twice.
    const int held = std::exchange(Data.Value, 0);
    GM::PlaySound("a_block_prison");
    auto& effect = ObjectPooler::SpawnFromPool<PoolParticle>("FX_Block_prison_destroy", Position());
    effect.SetColor(GetColor());
    effect.DestroyOnTime(1, held > 0);
    Block::Break(sound, fx, item);
    GM::Inst().PrisonBallCount -= held;
    if (held > 0) GM::Inst().Balls().MovePrisonBall(Position(), held);
}

}  // namespace Orvane
