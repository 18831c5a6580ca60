/*
 * Moves nodes in two ways. The rotating and pulsing components compute their pose each frame from
 * elapsed time, while the others start tweens or an animator on enabling, or react to named
 * animation events.
 */
#include "widgets/aids/MotionAids.h"

#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TweenPlayer.h"

namespace Orvane::UI {
namespace {

/// From 0 to 1 in `duration`, and back in as long again.
float Swing(float time, float duration) {
    // With a duration of 2, times 0, 1, 2, 3 and 4 give 0, 0.5, 1, 0.5 and 0. The duration must
    // not be 0, as time is divided by it.
    return Evaluate(Ease::InOutQuad, 1 - std::abs(std::fmod(time / duration, 2.f) - 1));
}

template <class Listener>
void OnAnimationEvent(Listener* listener, std::string_view event, void (Listener::*handler)()) {
    // Without an animator nothing is connected. The closure keeps `event` as a view, so the name
    // has to outlive the connection, as a literal does.
    if (auto* animator = listener->GetNode().template TryGet<Animator>())
        animator->EventRaised.Connect(listener, [=](const std::string& name) {
            if (name == event) (listener->*handler)();
        });
}

}  // namespace

ORVANE_COMPONENT(RotateObject, Component, rotationSpeed)
ORVANE_COMPONENT(PulseImage, Component, peakScale, duration)
ORVANE_COMPONENT(PulseText, Component, minAlpha, maxAlpha, duration)
ORVANE_COMPONENT(AnimationEventHandler, Component, targetObject, staysActive)
ORVANE_REGISTER(PlayTweenOnEnalbe)
ORVANE_REGISTER(AnimatorPlayOnceHandler)
ORVANE_REGISTER(AnimationEvent)

void RotateObject::Update() {
    // The remainder keeps the angle within one turn, so it does not grow and lose precision.
    GetNode().SetRotation(std::fmod(GetNode().Rotation() - rotationSpeed * Time::Delta(), 360.f));
}

void PulseImage::Update() {
    // Drawn before the time advances, so the first frame after enabling has scale 1.
    GetNode().SetScale(Lerp(1.f, peakScale, Swing(_time, duration)));
    _time += Time::Delta();
}

void PulseText::Update() {
    // The first fade starts from full opacity, later ones from `maxAlpha`. The change comes when
    // the swing is at 1 and the alpha at `minAlpha`, so nothing jumps.
    GetNode().Get<Text>().SetAlpha(Lerp(_time < duration ? 1 : maxAlpha, minAlpha, Swing(_time, duration)));
    _time += Time::Delta();
}

void PlayTweenOnEnalbe::OnEnable() {
    for (const auto& component : GetNode().Components()) {
        if (auto* player = dynamic_cast<TweenPlayer*>(component.get())) {
            player->Rewind();
            player->PlayForward();
        }
    }
}

void AnimatorPlayOnceHandler::OnEnable() {
    StartRoutine(PlayOnce());
}

Task<> AnimatorPlayOnceHandler::PlayOnce() {
    const Handle<Animator> animator = GetNode().Get<Animator>();
    animator->SetEnabled(true);
    co_await animator->WaitForEnd();
    // The animator may have gone during the wait, hence the test. Disabling it keeps the last
    // frame on show.
    if (animator) animator->SetEnabled(false);
}

void AnimationEvent::OnCreate() {
    OnAnimationEvent(this, "DeactivateGameObject", &AnimationEvent::DeactivateGameObject);
}

void AnimationEventHandler::OnCreate() {
    OnAnimationEvent(this, "EndEvent", &AnimationEventHandler::EndEvent);
}

void AnimationEventHandler::EndEvent() {
    // An unset target, or one without the interface, is passed over. The target hears of the end
    // before this node is switched off.
    if (auto* target = targetObject ? targetObject->TryGet<IAnimationEvent>() : nullptr) target->OnAnimationEndEvent();
    if (!staysActive) SetNodeActive(false);
}

}  // namespace Orvane::UI
