#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"

namespace Orvane {

enum class SoundTrigger { WhenEnabled, WhenStarted, WhenDisabled, WhenClicked, WhenScrollBegins };
ORVANE_ENUM(SoundTrigger, WhenEnabled, WhenStarted, WhenDisabled, WhenClicked, WhenScrollBegins)

/// Plays one throttled effect when code asks, or when something happens to its node:
/// `<with.SoundPlayer clipName="ui_popup" triggers="WhenStarted"/>`.
class SoundPlayer : public Component {
public:
    std::string clipName;
    std::vector<SoundTrigger> triggers;
    /// Seconds of game time between the trigger and the sound.
    float delayTime = 0;

    void PlaySound();
    static void PlaySoundForClipName(std::string_view name);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { PlayOn(SoundTrigger::WhenEnabled); }
    void OnStart() override { PlayOn(SoundTrigger::WhenStarted); }
    void OnDisable() override { PlayOn(SoundTrigger::WhenDisabled); }
    void PlayOn(SoundTrigger trigger);
    Task<> PlayAfterDelay();
};

}  // namespace Orvane
