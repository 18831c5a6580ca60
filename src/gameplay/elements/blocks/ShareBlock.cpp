/*
 * Damage and healing change the pool, never a block's own points directly. The board effects then
 * pass the change on through Renewal, where each active block copies the pool's points or breaks
 * when they are used up. The board's sharing flag tells whether a pool is in use.
 */
#include "gameplay/elements/blocks/ShareBlock.h"

#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "platform/Preferences.h"

namespace Orvane {

namespace {

struct SharedPoints {
    int hp = 0;
    int maxHp = 0;
};

SharedPoints& Shared() {
    return Global<SharedPoints>();
}

/// Changes the pool's points and its maximum alike.
void Contribute(int points) {
    Shared().hp += points;
    Shared().maxHp += points;
    GM::Inst().Effects().RenewalShareBlock(true, false);
}

}  // namespace

ORVANE_REGISTER(ShareBlock)

void ShareBlock::SetHp(int hp, int) {
    // The first block clears the old pool: blocks of 20 and 30 points make it 20, then 50.
    if (!GM::Inst().Grid().IsSharing) Shared() = {};
    Join(hp, hp);
}

void ShareBlock::LoadShareHp(int hp, int maxHp) {
    Shared() = {hp, maxHp};
    // The restored maximum already contains every share, so nothing more is added.
    Join(hp, 0);
}

void ShareBlock::Join(int hp, int ownShare) {
    GM::Inst().Grid().IsSharing = true;
    _selfMaxHp = ownShare;
    Block::SetHp(hp, Fresh);
    Contribute(ownShare);
}

void ShareBlock::SetActiveEvent(bool active) {
    // Leaving takes its share from both figures: 60 of 100 becomes 40 of 80 for a share of 20.
    Contribute(active ? _selfMaxHp : -_selfMaxHp);
}

void ShareBlock::Damage(int value, Vec2, Ball*) {
    HitSound();
    Shared().hp -= value;
    GM::Inst().Effects().RenewalShareBlock(false, false);
}

void ShareBlock::TrueDamage(int value) {
    Shared().hp -= value;
    GM::Inst().Effects().RenewalShareBlock(false, true);
}

void ShareBlock::Heal() {
    Prefs::SetInt("ShareHeal", 1);
    Shared().hp = Shared().maxHp;
    GM::Inst().Effects().RenewalShareBlock(false, false);
}

void ShareBlock::Renewal(bool isChangeMax, bool item) {
    if (!isActive) return;
    if (isChangeMax) Data.MaxHp = Shared().maxHp;
    if (Shared().hp <= 0) return DestroyThis(item);
    // Compared before ChangeHp overwrites the old points, so that only a loss shows a hit.
    if (Shared().hp < HP()) PlayHitParticle();
    ChangeHp(Shared().hp);
    if (Prefs::GetInt("ShareHeal") == 1) PoolParticle::Show("Tile_Heal", Position(), 1);
}

void ShareBlock::Break(bool, bool fx, bool item) {
    BreakAlone(fx, item);
    GM::Inst().Effects().DestroyShareBlock(item);
}

void ShareBlock::DestroyThis(bool item) {
    if (BeginBreak()) BreakAlone(true, item);
}

void ShareBlock::BreakAlone(bool fx, bool item) {
    // The next block to be set up through SetHp will start a new pool.
    GM::Inst().Grid().IsSharing = false;
    IsUse = true;
    Block::Break(false, fx, item);
}

}  // namespace Orvane
