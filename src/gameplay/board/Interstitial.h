#pragma once

#include "engine/core/Task.h"

namespace Orvane {

/// Asks for a full-screen advertisement, and ends when it is over or has been declined. A failure is only logged.
Task<> ShowBoardInterstitial();

}  // namespace Orvane
