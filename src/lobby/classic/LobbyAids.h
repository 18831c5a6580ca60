#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// Small components through which a template speaks to the rest of the lobby.
namespace Orvane::UI {

/// A frame after it is switched on, announces the tab that the player tapped last, and switches its node off again.
class TabAction : public Component {
public:
    /// The tab's index, or -1 while the player has never tapped one.
    static Signal<int>& TabEvent();

private:
    void OnEnable() override;
    Task<> Announce();
};

/// Passes the end of an information panel on to the lobby's root.
class BtnInfoLink : public Component {
public:
    void Off();
};

}  // namespace Orvane::UI
