#pragma once

#include "engine/core/Task.h"

namespace Orvane::StartUp {

/// Loads the tables and the player, and starts the services that talk to the outside, in the order they depend on.
/// Each step that has succeeded does nothing harmful when it is run again.
Task<> StartServices();

}  // namespace Orvane::StartUp
