/*
 * Keeps the balls in launch order and drives the turn around them. StartShoot arms the volley,
 * FixedUpdate releases one ball per interval, the first landing moves the launch point, and
 * SetBallCount turns the collected tokens into balls and gathers everything for the next shot. The
 * launch index, the held count and the awaiting-landing flag tie these steps together. Prison
 * releases borrow hidden balls from the same list to show the drop, without launching them.
 */
#include "gameplay/balls/BallManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "gameplay/balls/Aiming.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/DestroyBall.h"
#include "gameplay/balls/GreenBall.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/GameEnd.h"
#include "gameplay/pools/ObjectPooler.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"

namespace Orvane {

namespace {

// Half the board's width, as the board is centred on x = 0.
constexpr float WallX = Define::Columns * Define::BlockSize / 2;
constexpr int MostBallsShownLeavingPrison = 20;

/// Puts a label at the height of the Values row `heightId`, as near to `x` as fits within `reach`.
void PlaceLabel(Node& label, float x, float reach, int heightId) {
    label.SetWorldPosition({std::clamp(x, -reach, reach), static_cast<float>(BoardValue(heightId))});
}

}  // namespace

ORVANE_COMPONENT(BallManager, Component, _pfBall, _aiming, _ballGroup, _launcher, _countLabel, _plusLabel,
                 _txtBallCount, _txtBallPlus)

void BallManager::Init(int count) {
    GM& gm = GM::Inst();
    // SetFirstPos needs this radius, both for the height passed to it and for the margin to the
    // walls.
    gm.BallHalfRadius = DataManager::BallImage(gm.BallId).WorldSize().x / 2;
    // SetFirstPos accepts a position only while this is set, and clears it.
    _awaitsLanding = true;
    SetFirstPos({_launchPoint.x, gm.GroundY + gm.BallHalfRadius});
    // Has to come before the next two calls: the prison text limits itself to the number of balls,
    // and Gather takes the last one, so the count must be at least 1.
    SpawnBalls(count);
    SetPrisonText();
    Gather();
    _aiming->SetLook(gm.BallId);
    SetLaunchType(Define::LaunchType{Prefs::GetInt("LaunchType", static_cast<int>(Define::LaunchType::Touch))});
}

bool BallManager::SetFirstPos(Vec2 position) {
    if (!std::exchange(_awaitsLanding, false)) return false;
    // With walls at 55 and a radius of 2, a ball landing at x = 54 puts the launch point at 53, so
    // the next volley doesn't start inside a wall.
    const float reach = WallX - GM::Inst().BallHalfRadius;
    _launchPoint = {std::clamp(position.x, -reach, reach), position.y};
    // A slide still under way would compete with the new one for the launcher's position.
    Tweens::Kill(*_launcher);
    Tweens::MoveLocalX(*_launcher, _launchPoint.x, 0.5f);
    return true;
}

const Collider& BallManager::TouchArea() const {
    return _aiming->TouchArea();
}

void BallManager::SetLaunchType(Define::LaunchType type) {
    _aiming->SetLaunchType(type);
}

void BallManager::SpawnBalls(int count) {
    for (int i = 0; i < count; ++i) {
        Ball& ball = _pfBall.Instantiate<Ball>(_ballGroup.Get());
        ball.SetSprite(GM::Inst().BallId);
        _balls.push_back(&ball);
    }
}

void BallManager::StartShoot(Vec2 direction) {
    GM& gm = GM::Inst();
    GM::PlaySound("a_shoot_ball");
    gm.SetFiring(true);
    _aiming->Cancel();
    _launcher->FindInChildren<Animator>()->Play("Shoot");
    // The invincible shot is saved as a zero direction. It then leaves early, so the volley state
    // below stays untouched.
    gm.Run().Save(gm.IsInvincibleBall() ? Vec2{} : direction);
    if (gm.IsInvincibleBall()) return gm.InvincibleBall().Launch(direction);

    SetPrisonText();  // A drain may have eaten a prison since the turn ended.
    Gather();
    _direction = direction;
    // Held balls are the first in the list and are skipped: with 10 balls and 3 held, indices 3 to
    // 9 are fired.
    _launchIndex = _held;
    _awaitsLanding = _isLaunch = true;
    gm.PrisonBallUseCount = 0;
    gm.Combo = 0;
    // Also a volley that never launches a ball has to end its turn.
    gm.IsShootTrigger = true;
}

void BallManager::FixedUpdate() {
    if (!_isLaunch) return;
    _launchTimer += Time::FixedDelta;
    // The interval is in milliseconds. The half millisecond absorbs rounding: three steps of 20 ms
    // may add up to slightly under 60 and must still count as 60.
    if (_launchTimer * 1000 + 0.5f < static_cast<float>(BoardValue(Define::LaunchInterval_Index))) return;
    _launchTimer = 0;
    // If every ball is held, the index already equals the count; nothing is launched and the next
    // line ends the volley.
    if (_launchIndex < BallCount()) _balls[_launchIndex++]->Launch(_direction);
    _isLaunch = _launchIndex < BallCount();
    ShowCount(BallCount() - _launchIndex);
}

bool BallManager::CheckBallsIsMoving() const {
    return std::ranges::any_of(_balls, &Ball::IsMoving);
}

void BallManager::RetrieveAllBall() {
    // Stays set until SetBallCount, so a second recall in the same turn does nothing.
    if (std::exchange(_isRetrieve, true)) return;
    // Stops the balls still waiting and fixes the launch point where it is, even if no ball has
    // landed yet.
    _isLaunch = _awaitsLanding = false;
    _gain = {};
    // The dropped task can no longer hide its label, so that is done here.
    _plusLabel->SetActive(false);
    for (Ball* ball : _balls) {
        if (!ball->GetNode().IsActive()) continue;
        ball->Move(_launchPoint, true);
        // Move doesn't set this. Balls that were only walking out of a prison now count too, and
        // the turn waits for them.
        ball->IsMoving = true;
    }
}

/// At rest the last ball, which is fired last, stands for them all. With `walk`, those still in sight away from the
/// launch point, as the balls that a prison has dropped, walk there.
void BallManager::Gather(bool walk) {
    Ball* last = _balls.back();
    for (Ball* ball : _balls) {
        if (walk && ball->GetNode().IsActive() && Distance(ball->RB().Position(), _launchPoint) > WalkArrival) {
            // Only the last ball stays visible on arrival; the others hide as they get there.
            ball->Move(_launchPoint, ball == last);
            continue;
        }
        ball->SetNodeActive(false);
        // Hidden balls are placed as well, because Launch starts from wherever the body is.
        ball->RB().SetPosition(_launchPoint);
    }
    last->SetNodeActive(true);
}

void BallManager::SetBallCount(bool weekly) {
    GM& gm = GM::Inst();
    Time::SetScale(1);
    // Three tokens with a boost of 2 make 6 balls.
    const int gained = static_cast<int>(_tokens.size()) * gm.Boost;
    if (weekly && !Managers::Data().IsInfinity) gm.WeeklyItem += gained;
    // Emptying the list as it is read keeps a token from being counted in a later call.
    for (GreenBall* token : std::exchange(_tokens, {})) token->Move(_launchPoint);
    SpawnBalls(gained);
    // The order matters: the held count needs the new total, and Gather must see the new last
    // ball.
    SetPrisonText();
    Gather(true);
    _isRetrieve = _awaitsLanding = false;
    if (gained > 0) _gain = ShowGain(gained);
}

void BallManager::SetPrisonText() {
    // With 10 balls and 12 counted in prisons, 10 are held and the label is left empty.
    _held = std::clamp(GM::Inst().PrisonBallCount, 0, BallCount());
    PlaceLabel(*_countLabel, _launchPoint.x, 55, Define::BallCountTextY_Index);
    ShowCount(BallCount() - _held);
}

void BallManager::ShowCount(int count) {
    _txtBallCount->SetText(count == 0 ? "" : "x" + std::to_string(count));
}

Task<> BallManager::ShowGain(int gained) {
    GM::PlaySound("a_get_plusball");
    // Hides a label left from an earlier gain, so that each gain pops up anew.
    _plusLabel->SetActive(false);
    co_await Delay(0.17f);
    PlaceLabel(*_plusLabel, _launchPoint.x, 49.9f, Define::BallPlusTextY_Index);
    _txtBallPlus->SetText("+" + std::to_string(gained));
    _plusLabel->SetActive(true);
    co_await Delay(0.5f);
    _plusLabel->SetActive(false);
}

void BallManager::SpawnGreenBall(Vec2 position, bool falls) {
    _tokens.push_back(&ObjectPooler::SpawnFromPool<GreenBall>("GreenBall", position));
    _tokens.back()->Init(falls);
}

void BallManager::TriggerBallBooster() {
    RunTask(BallBooster());
}

Task<> BallManager::BallBooster() {
    GM& gm = GM::Inst();
    GM::PlaySound("a_booster_plusball");
    static constexpr Vec2 Arch[] = {{-15, 0}, {-10, 10}, {0, 15}, {10, 10}, {15, 0}};
    for (const Vec2 place : Arch) {
        SpawnGreenBall(place + Vec2{0, gm.GroundY}, false);
        co_await Delay(0.05f);
    }
    // Takes all tokens laid so far, including those of a booster running alongside; as the list is
    // emptied, none is paid twice.
    SetBallCount(false);
    // With two boosters waiting, the first leaves 1 and the gate stays shut; the second opens it.
    if (--gm.WaitBoostCount <= 0) gm.CanPlay = true;
}

void BallManager::MovePrisonBall(Vec2 position, int count) {
    int& released = GM::Inst().PrisonBallUseCount;
    // Each release gets its own range of indices: 3 balls take 0 to 2, and a following 2 take 3
    // and 4. StartShoot resets the counter.
    const int first = std::exchange(released, released + count);
    _releases.push_back(ReleaseFromPrison(position, first, released));
    // Prisons that held every ball had stopped the play; with them empty, the volley can come to its end.
    if (GM& gm = GM::Inst(); gm.IsShootTrigger && gm.PrisonBallCount == 0) gm.CanPlay = true;
}

Task<> BallManager::ReleaseFromPrison(Vec2 position, int first, int end) {
    // Balls are all alike, so any that is out of sight and not waiting for its launch can play the part. Only the
    // first and the last of the release stay on the ground; the rest drop and are gone, as they are counted anyway.
    const int shownEnd = std::min({end, first + MostBallsShownLeavingPrison, BallCount()});
    // A recall ends the show midway, as the remaining balls would otherwise appear after the
    // others were called back.
    for (int i = first; i < shownEnd && !_isRetrieve; ++i) {
        Ball& ball = *_balls[i];
        // An active ball may be in flight, and one not yet launched is still needed by the volley.
        if (ball.GetNode().IsActive() || (_isLaunch && i >= _launchIndex)) continue;
        ball.RB().SetPosition(position);
        ball.Move({position.x, _launchPoint.y}, i == first || i == end - 1);
        co_await Delay(0.01f);
    }
}

void BallManager::EndPrisonBreak() {
    // Nothing was dropped and no prison changed its count, so there is nothing to gather and no
    // need to wait.
    if (_releases.empty() && _held == GM::Inst().PrisonBallCount) {
        GM::Inst().CanPlay = true;
        return;
    }
    // Ends releases still under way, which could otherwise place balls at a prison after the
    // gathering.
    _releases.clear();
    SetBallCount(true);
    RunTask(OpenGateSoon());
}

Task<> BallManager::OpenGateSoon() {
    co_await Delay(0.5f);
    // The game may have been decided during the delay; then the gate stays shut.
    GM::Inst().CanPlay = !GM::Inst().End().IsDecided();
}

void BallManager::SetInvincible(bool armed) {
    _aiming->SetLook(armed ? BallLook::Invincible : GM::Inst().BallId);
    _ballGroup->SetActive(!armed);
    ActiveBallText(!armed);
    DestroyBall& invincible = GM::Inst().InvincibleBall();
    // OffSkill detaches the aura and must come before hiding, or the aura would vanish with the
    // ball.
    if (!armed) {
        invincible.OffSkill();
        return invincible.SetNodeActive(false);
    }
    // Placed before OnSkill, which puts the aura at the ball's position.
    invincible.GetNode().SetWorldPosition(_aiming->Origin());
    invincible.SetNodeActive(true);
    invincible.OnSkill();
}

void BallManager::ActiveBallText(bool shown) {
    _countLabel->SetActive(shown);
}

}  // namespace Orvane
