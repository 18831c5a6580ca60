/*
 * Moves the invincible ball by physics and ends its shot exactly once, through Finish, either on
 * touching the ground or after walking home from a recall. Solid contacts only correct its course,
 * while blocks and items reach it as triggers, so it passes through them. Arming and disarming
 * move its aura on and off the ball, so that the aura can outlive the ball's own node for a
 * moment.
 */
#include "gameplay/balls/DestroyBall.h"

#include <cmath>

#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"
#include "gameplay/elements/Item.h"
#include "services/sound/SoundManager.h"

namespace Orvane {

ORVANE_COMPONENT(DestroyBall, Component, _sound, _aura)

void DestroyBall::OnCreate() {
    _body = &GetNode().Get<RigidBody>();
    _body->Collided.Connect(this, &DestroyBall::OnCollided);
    _body->TriggerEntered.Connect(this, &DestroyBall::Touch);
    // Remembered so that OnSkill can restore the aura's place among the children after OffSkill
    // has detached it.
    _auraIndex = _aura->GetNode().SiblingIndex();
}

void DestroyBall::OnDisable() {
    _sound->SetActive(false);
}

void DestroyBall::OnSkill() {
    // Drops a hide still pending from the last disarming, which would switch the aura off again
    // within half a second.
    _auraHide = {};
    Node& aura = _aura->GetNode();
    aura.SetParent(&GetNode());
    aura.SetSiblingIndex(_auraIndex);
    aura.SetWorldPosition(GetNode().WorldPosition());
    aura.SetActive(true);
    _aura->Play();
}

void DestroyBall::OffSkill() {
    _aura->GetNode().SetParent(nullptr, true);
    _auraHide = HideAura();
}

Task<> DestroyBall::HideAura() {
    co_await Delay(0.5f);
    _aura->GetNode().SetActive(false);
}

void DestroyBall::Launch(Vec2 direction) {
    IsMoving = true;
    _returning = false;
    _body->AddForce(direction.Normalized() * static_cast<float>(BoardValue(Define::LaunchPower_Index)));
    _sound->SetActive(SoundManager::Instance().IsSfxOn());
}

void DestroyBall::Retrieve() {
    // A ball that isn't in flight has nothing to return from, so recalling it has no effect.
    _returning = IsMoving;
    _body->velocity = {};
}

void DestroyBall::FixedUpdate() {
    // IsMoving stays true on the way home, so blocks touched during the walk are still destroyed.
    if (!_returning) return;
    const Vec2 home = GM::Inst().Balls().FirstBallPos();
    if (Distance(_body->Position(), home) <= WalkArrival) return Finish();
    _body->MovePosition(MoveTowards(_body->Position(), home, WalkStep()));
}

void DestroyBall::OnCollided(const Contact& contact) {
    if (!IsMoving) return;
    // Unlike an ordinary ball, it needs no earlier bounce: the first touch of the ground ends the
    // shot.
    if (contact.other.GetNode().Tag() == "Ground") return Finish();
    AvoidLevelFlight();
}

void DestroyBall::Touch(Collider& other) {
    if (!IsMoving) return;
    AvoidLevelFlight();
    if (Block* block = other.GetNode().FindInParents<Block>()) {
        block->Destroy(false, true, true);
        GM::PlaySound("a_block_explosion");
        ShowItemDestruction(*block);
    } else if (Item* item = other.GetNode().FindInParents<Item>()) {
        const Define::HelpBlock kind{item->Data.Id};
        // Other items are left alone. There is no Ball to pass on, hence the null.
        if (kind == Define::HelpBlock::PlusBall || kind == Define::HelpBlock::Coin) item->Use(nullptr);
    }
}

void DestroyBall::AvoidLevelFlight() {
    const Vec2 velocity = _body->velocity;
    // At a speed of 100, a vertical part under 15 is replaced by about 98 across and 20 down. That
    // is steeper than the limit, so the correction doesn't trigger itself again.
    if (std::abs(velocity.Normalized().y) < 0.15f)
        _body->velocity = Vec2{std::copysign(5.f, velocity.x), -1}.Normalized() * velocity.Length();
}

void DestroyBall::Finish() {
    // Cleared before the completion call, so that a further contact can't finish the shot twice.
    IsMoving = _returning = false;
    _body->velocity = {};
    GM::Inst().InvincibleBallComplete();
}

}  // namespace Orvane
