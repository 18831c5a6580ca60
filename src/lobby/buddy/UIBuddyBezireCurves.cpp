/*
 * Throws a burst of star icons from one point to another. GenerateStarIcon turns the world points
 * into local ones, as the stars become children of this node, and Burst starts several Fly
 * routines a moment apart. Fly carries one star along its curve, destroys it, and then signals the
 * arrival.
 */
#include "lobby/buddy/UIBuddyBezireCurves.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "lobby/buddy/UIBuddyHelper.h"
#include "services/sound/SoundManager.h"

namespace Orvane::UI {
namespace {

constexpr int FewestStars = 3, MostStars = 8;
constexpr float StarInterval = 0.02f;
constexpr float FlightsPerSecond = 1.3f;
constexpr float ShrinkFrom = 0.1f, ShrinkRate = 0.2f;
// The ranges of a curve's control point: how far aside, and how many times higher than the start is low.
constexpr float LeastSwing = 40, MostSwing = 500;
constexpr float LeastLift = 1.5f, MostLift = 2.5f;

}  // namespace

ORVANE_COMPONENT(UIBuddyBezireCurves, Component, _feedIconObj, _feddGoalSoundString)

void UIBuddyBezireCurves::GenerateStarIcon(Vec2 from, Vec2 to) {
    if (IsActiveAndEnabled()) StartRoutine(Burst(GetNode().ToLocal(from), GetNode().ToLocal(to)));
}

Task<> UIBuddyBezireCurves::Burst(Vec2 start, Vec2 end) {
    for (int stars = _chance.Range(FewestStars, MostStars + 1); stars > 0; --stars) {
        StartRoutine(Fly(start, end));
        co_await Delay(StarInterval);
    }
}

Task<> UIBuddyBezireCurves::Fly(Vec2 start, Vec2 end) {
    const Handle<Node> star = &_feedIconObj.Instantiate(&GetNode());
    UIBuddyHelper::Vibrate();
    const float swing = _chance.Range(LeastSwing, MostSwing);
    // The middle point of a quadratic Bezier curve, left and right by turns. A start.y of -400
    // with a lift of 2 puts it at y 800.
    const Vec2 control{_isLeft ? -swing : swing, -start.y * _chance.Range(LeastLift, MostLift)};
    _isLeft = !_isLeft;

    for (float progress = 0, scale = 1; progress < 1; co_await NextFrame()) {
        const float rest = 1 - progress;
        star->SetLocalPosition(start * (rest * rest) + control * (2 * rest * progress) + end * (progress * progress));
        progress += Time::Delta() * FlightsPerSecond;
        if (scale > 0 && progress >= ShrinkFrom) {
            star->SetScale(scale);
            // Progress has already moved on and may have reached 1, where this would divide by
            // zero. The shrinking speeds up: about 0.22 a second at progress 0.1, but 2 at 0.9.
            if (progress < 1) scale -= Time::Delta() / (1 - progress) * ShrinkRate;
        }
    }

    star->Destroy();
    SoundManager::Instance().PlayEffect(_feddGoalSoundString);
    UIBuddyHelper::Vibrate();
    onArrival.Raise();
}

}  // namespace Orvane::UI
