#pragma once

#include "engine/core/DateTime.h"

namespace Orvane::DateTimeUtils {

/// The midnight that begins the day of `target`, of the same kind.
inline DateTime ToZeroDay(DateTime target) {
    return target.Date();
}

/// Weeks begin on Monday, and week 1 is the one that holds 1 January, however few of its days fall into the year.
int WeekOfYear(DateTime date);

}  // namespace Orvane::DateTimeUtils
