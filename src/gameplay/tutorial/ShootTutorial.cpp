#include "gameplay/tutorial/ShootTutorial.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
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
/// The hint's line is cast by a ball of its own, from this far above the launch point.
constexpr float HintRadius = 2.16f, HintLift = 4;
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
    if (_isAiming) Aim().PreviewTo(LineEnd());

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
    const Vec2 target = LineEnd();
    Aim().HidePreview();
    _ball->SetWorldPosition(Aim().Origin());
    Tweens::Move(*_ball, target, 1);
}

/// The hint's own cast, a little above the launch point: where a shot toward the finger, or against the pull, first
/// meets a wall or a block.
Vec2 ShootTutorial::LineEnd() const {
    const Vec2 finger = _finger->WorldPosition(), launch = GM::Inst().Balls().FirstBallPos();
    const Vec2 toward = _isSlingshot ? GetNode().WorldPosition() - finger : finger - launch;
    const Vec2 direction = toward.Length() > 1e-5f ? toward.Normalized() : Vec2{};
    const LayerMask mask =
        GM::Inst().IsInvincibleBall() ? LayerMask{Layer::Wall} : LayerMask{Layer::Wall, Layer::Block};
    const auto hit = Physics::CircleCast(launch + Vec2{0, HintLift}, HintRadius, direction, 10000, mask);
    return hit ? hit->centroid : launch;
}

}  // namespace Orvane
