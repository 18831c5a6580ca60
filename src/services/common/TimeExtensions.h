#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Orvane::TimeExtensions {

/// Negative once the UTC moment has passed.
inline TimeSpan RemainDateTime(DateTime moment) {
    return moment - Clock::UtcNow();
}

/// Countdown texts of two and of up to three units, in English "1d 2h" and "1d 2h 3m"; " - " for a negative span.
std::string ToTimeStringTwo(TimeSpan span);
std::string ToTimeStringThree(TimeSpan span);

}  // namespace Orvane::TimeExtensions
