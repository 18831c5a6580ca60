/*
 * Turns events of a node into a sound: each event goes through `PlayOn`, which checks it against
 * `triggers`, then waits out the delay and asks the sound manager for the clip.
 */
#include "services/sound/SoundPlayer.h"

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "services/sound/SoundManager.h"

namespace Orvane {

ORVANE_COMPONENT(SoundPlayer, Component, clipName, triggers, delayTime)

void SoundPlayer::OnCreate() {
    // Clicks and drags can trigger a sound only if the button or scroll view sits on this same
    // node.
    if (auto* button = GetNode().TryGet<Button>())
        button->onClick.Connect(this, [this] { PlayOn(SoundTrigger::WhenClicked); });
    if (auto* scroll = GetNode().TryGet<ScrollView>())
        scroll->onBeginDrag.Connect(this, [this] { PlayOn(SoundTrigger::WhenScrollBegins); });
}

void SoundPlayer::PlaySound() {
    RunTask(PlayAfterDelay());
}

void SoundPlayer::PlaySoundForClipName(std::string_view name) {
    SoundManager::Instance().PlayEffect(name, SoundManager::ThrottleSeconds);
}

void SoundPlayer::PlayOn(SoundTrigger trigger) {
    // A trigger listed twice still plays once.
    if (std::ranges::count(triggers, trigger) > 0) PlaySound();
}

Task<> SoundPlayer::PlayAfterDelay() {
    // The throttle is applied after the wait, when the sound is due, not when it was triggered.
    if (delayTime > 0) co_await Delay(delayTime);
    PlaySoundForClipName(clipName);
}

}  // namespace Orvane
