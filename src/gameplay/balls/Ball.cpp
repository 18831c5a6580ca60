/*
 * Runs one ball through three states: a launch sets it flying, a landing or recall sets it
 * walking, and arriving or being hidden puts it at rest. In flight the physics callbacks do the
 * work: they restore the speed, damage blocks and decide when touching the ground counts as a
 * landing. The first ball to land sets the launch point through BallManager; later ones walk there
 * and hide. SetSprite builds the collider that flying and walking switch on and off, so it has to
 * run before a ball is moved.
 */
#include "gameplay/balls/Ball.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Fields.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"
#include "gameplay/elements/Item.h"
#include "gameplay/shell/DataManager.h"

namespace Orvane {

namespace {

constexpr int StepsPerWatch = 50;
/// A ball found flying level would never land, so it is turned down by this slope.
constexpr float EscapeSlope = 0.1f;
constexpr Rect Bounds{{-100, -110}, {100, 110}};

bool IsSquare(int look) {
    return look == BallLook::Dice || look == 65 || look == 68;
}

std::array<Vec2, 3> TriangleCorners(Vec2 centre, float radius) {
    return {centre + Vec2{-radius, -radius}, centre + Vec2{radius, -radius}, centre + Vec2{0, radius}};
}

Collider& AddCollider(Node& node, int look, float radius) {
    if (IsSquare(look)) {
        auto& box = node.Add<BoxCollider>();
        box.size = Vec2{2, 2} * radius;
        return box;
    }
    if (look == BallLook::Triangle) {
        auto& polygon = node.Add<PolygonCollider>();
        const auto corners = TriangleCorners({}, radius);
        polygon.points = ConvexOutline({corners.begin(), corners.end()});
        return polygon;
    }
    auto& circle = node.Add<CircleCollider>();
    circle.radius = radius;
    return circle;
}

/// Any of the first 64 but the random one itself.
int DrawLook() {
    // A draw of 49 stays 49 and a draw of 50 becomes 51, so 50 itself can't come up.
    const int look = Random::Range(1, 64);
    return look < BallLook::Random ? look : look + 1;
}

bool OneIn(int chances) {
    return Random::Range(0, chances) == 0;
}

}  // namespace

Shape BallLook::Outline(int look, Vec2 centre, float radius) {
    if (IsSquare(look)) return Shape::Box(centre, Vec2{2, 2} * radius);
    return look == Triangle ? Shape::Polygon(TriangleCorners(centre, radius)) : Shape::Circle(centre, radius);
}

// With a table value of 4, a physics step of 0.02 s and a delay of 0.01 s, this is 8 units.
float WalkStep() {
    return static_cast<float>(BoardValue(Define::RetrieveSpeed_Index)) * Time::FixedDelta / Define::BallWalkDelay;
}

ORVANE_COMPONENT(Ball, Component, _sr, _trail)

void Ball::OnCreate() {
    _body = &GetNode().Get<RigidBody>();
    _body->Collided.Connect(this, &Ball::OnCollided);
    _body->TriggerEntered.Connect(this, [this](Collider& trigger) {
        if (Item* item = trigger.GetNode().FindInParents<Item>()) item->Use(this);
    });
}

// However a ball gets hidden, it stops counting as moving, so CheckBallsIsMoving can't be held up
// by it.
void Ball::OnDisable() {
    _state = State::Resting;
    IsMoving = false;
}

float Ball::Radius() const {
    return _sr->sprite.WorldSize().x / 2;
}

void Ball::SetSprite(int look) {
    _look = look;
    _lookHasFlown = false;
    _sr->sprite = DataManager::BallImage(look);
    if (_effect) _effect->Destroy();
    if (_collider) _collider->DestroyComponent();
    // The radius comes from the sprite set above, so the sprite has to change first.
    _collider = AddCollider(GetNode(), look, Radius());
    // A launch turns it on; until then the ball touches nothing.
    _collider->SetEnabled(false);
}

void Ball::Launch(Vec2 direction) {
    if (GM::Inst().BallId == BallLook::Random) SetSprite(DrawLook());
    if (!std::exchange(_lookHasFlown, true))
        if (const Template effect = DataManager::BallIFx(_look)) _effect = effect.Instantiate(&GetNode());
    // The product runs from -9 to 9, and a zero in either factor leaves the shot straight.
    if (_look == BallLook::Wobbly)
        direction = direction.Rotated(static_cast<float>(Random::Range(0, 10) * Random::Range(-1, 2)));
    // A table power of 5000 with a step of 0.02 s gives a speed of 100, or 180 for the fast look.
    _speed = static_cast<float>(BoardValue(Define::LaunchPower_Index)) * Time::FixedDelta *
             (_look == BallLook::Fast ? 1.8f : 1);

    SetNodeActive(true);
    // Without this the trail could draw a streak from where the ball was last shown.
    _trail->Clear();
    _body->SetFreezeRotation(_look != BallLook::Dice && _look != BallLook::Triangle);
    _body->velocity = direction.Normalized() * _speed;
    _collider->SetEnabled(true);
    _state = State::Flying;
    IsMoving = true;
    _hasBounced = false;
    _stepsFlown = 0;
    _lastSeenAt = _body->Position();
}

// Leaves IsMoving as it was: a ball that has landed keeps the true from its launch, while one
// dropped by a prison stays false and holds up no turn.
void Ball::Move(Vec2 target, bool shown) {
    SetNodeActive(true);
    _collider->SetEnabled(false);
    _body->velocity = {};
    _body->SetFreezeRotation(true);
    GetNode().SetRotation(0);
    _target = target;
    _shownAtTarget = shown;
    _state = State::Walking;
}

void Ball::FixedUpdate() {
    if (_state == State::Walking) Walk();
    if (_state == State::Flying && ++_stepsFlown % StepsPerWatch == 0) Watch();
}

void Ball::OnCollided(const Contact& contact) {
    if (_state != State::Flying) return;
    // A collision can change the speed, so only the direction is kept. A ball stopped dead is sent
    // straight down.
    const Vec2 heading = _body->velocity.Normalized();
    _body->velocity = (heading == Vec2{} ? Vec2{0, -1} : heading) * _speed;
    // A volley starts at ground level, so touching the ground counts as landing only after the
    // ball has hit something else.
    if (contact.other.GetNode().Tag() != "Ground") {
        _hasBounced = true;
        Strike(contact);
    } else if (_hasBounced) {
        Land();
    }
}

void Ball::Strike(const Contact& contact) {
    Block* block = contact.other.GetNode().FindInParents<Block>();
    if (!block) return;
    // Read before Damage, which is handed this ball, so that both rules go by the look that
    // struck.
    const int look = _look;
    block->Damage(look == BallLook::Critical && OneIn(11) ? 2 : 1, contact.normal, this);
    if (look == BallLook::Laser && OneIn(20))
        GM::Inst().Effects().LaserHelpItem(Define::PosAxis::Y, block->Data.PosY, block->GetNode().WorldPosition());
}

void Ball::Land() {
    GM& gm = GM::Inst();
    // The shared radius keeps every landing at one height, even if a drawn look has another size.
    _body->SetPosition({_body->Position().x, gm.GroundY + gm.BallHalfRadius});
    const bool first = gm.Balls().SetFirstPos(_body->Position());
    Move(gm.Balls().FirstBallPos(), first);
}

void Ball::Walk() {
    const Vec2 position = _body->Position();
    if (Distance(position, _target) > WalkArrival)
        return _body->MovePosition(MoveTowards(position, _target, WalkStep()));
    _body->SetPosition(_target);
    _state = State::Resting;
    IsMoving = false;
    // A drawn look lasts for one flight; the next launch draws again.
    if (GM::Inst().BallId == BallLook::Random && _look != BallLook::Random) SetSprite(BallLook::Random);
    SetNodeActive(_shownAtTarget);
}

/// Sees to it that every volley ends.
void Ball::Watch() {
    const Vec2 position = _body->Position();
    const Vec2 moved = position - std::exchange(_lastSeenAt, position);
    // The distance is net movement over 50 flying steps, so a ball jammed in a corner is recalled
    // as well as one that has left the bounds.
    if (moved.Length() < 1 || !Bounds.Contains(position)) return Move(GM::Inst().Balls().FirstBallPos(), false);
    // At a speed of 40 the limit is a vertical speed of 1. Below it the ball keeps its horizontal
    // direction and gets about 39.8 across and 4 down.
    if (std::abs(_body->velocity.y) < _speed * EscapeSlope / 4)
        _body->velocity = Vec2{std::copysign(1.f, _body->velocity.x), -EscapeSlope}.Normalized() * _speed;
}

}  // namespace Orvane
