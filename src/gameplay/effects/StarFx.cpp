/*
 * Play runs one flight as a coroutine: the trail waits above the banner, glides to the slot, and
 * gives way to a blink for a second.
 */
#include "gameplay/effects/StarFx.h"

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/GM.h"

namespace Orvane {

ORVANE_COMPONENT(StarFx, Component, _clearAnim, _star, _trail, _blink, _duration)

void StarFx::Play(int index) {
    _flight = Fly(_star->Child(index).WorldPosition());
}

void StarFx::SetActiveFalse() {
    _trail->SetActive(false);
    _blink->SetActive(false);
}

Task<> StarFx::Fly(Vec2 target) {
    constexpr Vec2 AboveBanner{0, 50};
    // Tweens left from an earlier flight would pull the trail away from its new start.
    Tweens::Kill(*_trail);
    SetActiveFalse();
    _blink->SetWorldPosition(target);
    _trail->SetWorldPosition(_clearAnim->WorldPosition() + AboveBanner);
    _trail->SetScale(1.5f);
    _trail->SetActive(true);
    co_await Delay(0.35f);

    // Not awaited: it ends together with the move.
    Tweens::Scale(*_trail, 1, _duration);
    co_await Tweens::Move(*_trail, target, _duration);
    GM::PlaySound("a_get_star");
    _trail->SetActive(false);
    _blink->SetActive(true);
    co_await Delay(1);
    SetActiveFalse();
}

}  // namespace Orvane
