#pragma once

namespace Orvane::UI {

/// Provides the popups that the game flow, the board and the game shell ask for.
void ProvideGamePopups();

}  // namespace Orvane::UI
