#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Tells the advertisement manager of the application's pauses, from a node that outlives the scenes.
class AdEventListenerView : public Component {
public:
    /// True when the application is paused, false when it resumes.
    Signal<bool> onPauseEvent;

protected:
    void OnCreate() override;
};

}  // namespace Orvane
