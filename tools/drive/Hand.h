#pragma once

#include <functional>

#include "Arguments.h"
#include "engine/core/Math.h"

/// The player's finger. Everything goes through the real input and hit test; positions are the engine's screen pixels.
namespace Orvane::Drive {

class Driver;

/// Where to press `target`, once it is in view, at rest and within reach. Throws StepError, naming what is in the
/// way, when that takes more than a few seconds.
Vec2 Approach(Driver& driver, const Target& target);
/// What happens while the finger is still down, at the end of its way.
using BeforeRelease = std::function<void()>;

void Press(Driver& driver, Vec2 position, float seconds = 0, const BeforeRelease& beforeRelease = {});
/// Presses, moves evenly and lets go.
void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds, const BeforeRelease& beforeRelease = {});

}  // namespace Orvane::Drive
