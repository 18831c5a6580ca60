/*
 * A ball's hit starts the jump if the board effects agree to it, and the block vanishes. Once it
 * has been moved, MoveEndAni makes it appear, and Land ends the jump after the spawn time.
 */
#include "gameplay/elements/blocks/MoveBlock.h"

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"

namespace Orvane {

namespace {

/// Of vanishing, and again of appearing.
constexpr float Duration = 0.1f;

}  // namespace

ORVANE_COMPONENT(MoveBlock, Block, _moveParticle)

void MoveBlock::OnEnable() {
    Block::OnEnable();
    // A jump cut short by disabling would otherwise leave the flag set and block later jumps.
    _isMoving = false;
}

void MoveBlock::Damage(int value, Vec2 contactNormal, Ball* ball) {
    if (ball && !_isMoving && !IsDestroyed() && GM::Inst().Effects().CheckCanMove(*this, Duration)) {
        _isMoving = true;
        _animator->Play("BlockDisappear");
        GM::PlaySound("a_block_move");
    }
    // The hit costs points whether or not it jumps.
    Block::Damage(value, contactNormal, ball);
}

void MoveBlock::MoveEndAni() {
    _animator->Play("BlockSpawn");
    StartRoutine(Land());
}

Task<> MoveBlock::Land() {
    co_await Delay(Duration);
    _moveParticle->SetColor(GetColor());
    _moveParticle->Play();
    _isMoving = false;
}

}  // namespace Orvane
