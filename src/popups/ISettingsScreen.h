#pragma once

#include "engine/core/Task.h"

namespace Orvane::UI {

/// The lobby's settings popup, which the pause opens too.
class ISettingsScreen {
public:
    virtual ~ISettingsScreen() = default;
    /// Ends when the player has closed it.
    virtual Task<> ShowSettings() = 0;
};

}  // namespace Orvane::UI
