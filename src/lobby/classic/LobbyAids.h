#pragma once

#include "engine/scene/Component.h"

// Small components through which a template speaks to the rest of the lobby.
namespace Orvane::UI {

/// A frame after it is switched on, raises ActionEvents::TabEvent, and switches its node off again.
class TabAction : public Component {
    void OnEnable() override;
    Task<> Announce();
};

/// Passes the end of an information panel on to the lobby's root.
class BtnInfoLink : public Component {
public:
    void Off();
};

}  // namespace Orvane::UI
