/*
 * SetPos puts the block in its bubble, Damage is turned away while _isInvincible holds, and
 * SetInvincible(false) makes it a normal block.
 */
#include "gameplay/elements/blocks/BubbleBlock.h"

#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/effects/Particles.h"

namespace Orvane {

ORVANE_COMPONENT(BubbleBlock, Block, _srBubble)

void BubbleBlock::SetPos(Cell cell) {
    Block::SetPos(cell);
    SetInvincible(true);
}

void BubbleBlock::SetInvincible(bool invincible) {
    // Popping a bubble that is already gone must not repeat the burst.
    if (!std::exchange(_isInvincible, invincible) && !invincible) return;
    Data.Value = invincible ? 1 : 2;
    _srBubble->SetNodeActive(invincible);
    _body->SetScale(invincible ? 0.9f : 1);
    if (invincible) return SetBubbleAlpha(Define::BubbleBlockStartAlpha_Index);
    Data.BlockType = Define::BlockType::Normal;
    Data.Id = 0;
    PoolParticle::Show("FX_Tile_Destroyed_Bubble", Position(), 0.5f);
}

void BubbleBlock::SetBubbleAlpha(int valueId) {
    // Board values count in ten-thousandths: 5000 gives an opacity of 0.5.
    _srBubble->SetAlpha(static_cast<float>(BoardValue(valueId)) / 10000);
}

void BubbleBlock::Damage(int value, Vec2 contactNormal, Ball* ball) {
    if (!_isInvincible) return Block::Damage(value, contactNormal, ball);
    // Later hits still spark, but without sound.
    const bool first = !std::exchange(IsUse, true);
    if (first) SetBubbleAlpha(Define::BubbleBlockEndAlpha_Index);
    Repel(contactNormal, ball, first);
}

}  // namespace Orvane
