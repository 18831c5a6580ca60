#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// Sets the trigger "Unlock" of its parent's animator at the lobby's next PopupAction.
class PlayMenuLockAnim : public Component {
    void OnEnable() override;
    void OnDisable() override { EndSubscriptions(); }
};

}  // namespace Orvane::UI
