/*
 * While locked it repels hits and shows its points in the locked colour and place. Unlocking turns
 * its saved data into that of a normal block, and breaking it disables the key that belonged to
 * it.
 */
#include "gameplay/elements/blocks/LockBlock.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"

namespace Orvane {

ORVANE_COMPONENT(LockBlock, Block, _objLocked, _lockedColor, _lockedLabel)

void LockBlock::SetHp(int hp, int maxHp) {
    SetInvincible(true);
    Data.Value = Index;
    Block::SetHp(hp, maxHp);
}

void LockBlock::SetInvincible(bool invincible) {
    _isInvincible = invincible;
    _objLocked->SetActive(invincible);
    _hpText->GetNode().SetLocalPosition(invincible ? _lockedLabel : Vec2{});
    if (invincible) return;
    Data.BlockType = Define::BlockType::Normal;
    Data.Id = Data.Value = 0;
    // Redrawn last, when the flag that HpColor reads is already cleared.
    ShowHp();
}

void LockBlock::Damage(int value, Vec2 contactNormal, Ball* ball) {
    if (_isInvincible) return Repel(contactNormal, ball);
    Block::Damage(value, contactNormal, ball);
}

void LockBlock::Break(bool sound, bool fx, bool item) {
    Block::Break(sound, fx, item);
    // Index is used because unlocking has set Data.Value to 0.
    GM::Inst().Effects().Unkey(Index);
}

Color LockBlock::HpColor() const {
    return _isInvincible ? _lockedColor : Block::HpColor();
}

}  // namespace Orvane
