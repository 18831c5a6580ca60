#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace Orvane::UI {

/// What the home page tells its banners.
class ActionEvents {
public:
    /// The preference that counts the stars won since the card game's banner last showed new ones.
    static constexpr std::string_view StarStackKey = "StarStack";

    /// There are such stars to show.
    static Signal<>& StarEvent() { return Global<ActionEvents>()._starEvent; }

private:
    Signal<> _starEvent;
};

}  // namespace Orvane::UI
