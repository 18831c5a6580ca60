#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace Orvane::UI {

/// What the lobby's tabs, pages and banners tell each other.
class ActionEvents {
public:
    /// The preference that counts the stars won since the card game's banner last showed new ones.
    static constexpr std::string_view StarStackKey = "StarStack";

    /// There are such stars to show.
    static Signal<>& StarEvent() { return Global<ActionEvents>()._starEvent; }
    /// The index of the tab that the player tapped last, or -1.
    static Signal<int>& TabEvent() { return Global<ActionEvents>()._tabEvent; }

private:
    Signal<> _starEvent;
    Signal<int> _tabEvent;
};

}  // namespace Orvane::UI
