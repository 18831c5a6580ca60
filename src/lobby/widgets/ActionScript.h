#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// After a stage game, hands out the gifts that are due to a newcomer, and then raises the lobby's PopupAction. It
/// runs once, when its node is first switched on.
class ActionScript : public Component {
    void OnStart() override { RunTask(Run()); }
    Task<> Run();
};

}  // namespace Orvane::UI
