#pragma once

#include "engine/core/Assets.h"

namespace Orvane::DevTools {

/// Makes `assets/devtools/` known, which the game never sees. Call it before anything is loaded.
inline void AddDevAssets() {
    Assets::AddOverlay(Assets::Root() / "devtools");
}

}  // namespace Orvane::DevTools
