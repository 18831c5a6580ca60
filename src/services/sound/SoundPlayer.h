#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvane {

/// The moments at which a SoundPlayer plays by itself.
enum class SoundTrigger { WhenEnabled = 2, WhenStarted = 4, WhenDisabled = 8, WhenClicked = 16, WhenScrollBegins = 32 };

/// Plays one effect when something happens to its node, or when code asks.
class SoundPlayer : public Component {
public:
    std::string clipName;

    void PlaySound();
    void PlaySoundForClipName(std::string_view name);
};

}  // namespace Orvane
