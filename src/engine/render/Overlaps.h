#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

/// Marks a node whose subtree is meant to lie over the texts and buttons around it (a ribbon across a card, a glow over
/// a counter). It does nothing in the game; the driver's overlap check leaves such a node alone.
class Overlaps : public Component {};

}  // namespace Orvane
