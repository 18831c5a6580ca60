#include "gameplay/tutorial/ShootTutorial.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "gameplay/balls/Aiming.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/Utils.h"
#include "platform/Preferences.h"

namespace Orvane {

namespace {

constexpr float ShowDelay = 3;
/// After this line, each new one starts the wait.
constexpr int LastCarefreeLine = 3;

Aiming& Aim() {
    return GM::Inst().Balls().Aim();
}

}  // namespace

ORVANE_COMPONENT(ShootTutorial, Component, _showGroup, _finger, _ball)

void ShootTutorial::OnStart() {
    GM::Inst().OnLineChanged.Connect(this, [this] {
        if (GM::Inst().Line() > LastCarefreeLine && !GM::Inst().IsEmptyBlock()) _idleSeconds = 0;
    });
    _showGroup->EventRaised.Connect(this, &ShootTutorial::OnCue);
    StartFinger();
}

void ShootTutorial::Update() {
    GM& gm = GM::Inst();
    const bool inArea = Utils::IsMouseInArea(Aim().TouchArea());
    if (gm.IsFiring() || (Input::PointerHeld() && inArea && gm.CanPlay && Time::Scale() != 0)) return QuitFinger();
    if (_isAiming) Aim().Preview(Direction());

    if (Input::PointerReleased() && !inArea && !_idleSeconds && gm.CheckShootable()) _idleSeconds = 0;
    if (!_idleSeconds) return;
    *_idleSeconds += Time::Delta();
    if (*_idleSeconds > ShowDelay && !_showGroup->GetNode().IsActive() && Time::Scale() == 1 && gm.CanPlay)
        StartFinger();
}

void ShootTutorial::StartFinger() {
    _idleSeconds.reset();
    _isSlingshot = Prefs::GetInt("LaunchType", 1) == static_cast<int>(Define::LaunchType::Slingshot);
    _showGroup->SetNodeActive(true);
    _showGroup->Play(_isSlingshot ? "Slingshot" : "Touch");
}

void ShootTutorial::QuitFinger() {
    _idleSeconds.reset();
    _showGroup->SetNodeActive(false);
    if (std::exchange(_isAiming, false)) Aim().HidePreview();
}

void ShootTutorial::OnCue(const std::string& cue) {
    _isAiming = cue == "Press";
    if (_isAiming) return;
    const Vec2 target = Aim().Preview(Direction());
    Aim().HidePreview();
    _ball->SetWorldPosition(Aim().Origin());
    Tweens::Move(*_ball, target, 1);
}

Vec2 ShootTutorial::Direction() const {
    const Vec2 finger = _finger->WorldPosition();
    return Aiming::ClampElevation(_isSlingshot ? GetNode().WorldPosition() - finger : finger - Aim().Origin());
}

}  // namespace Orvane
