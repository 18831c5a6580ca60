/*
 * Numbers the weeks of a year by counting from the Monday on or before 1 January.
 */
#include "services/common/DateTimeUtils.h"

namespace Orvane {

int DateTimeUtils::WeekOfYear(DateTime date) {
    constexpr int DaysInWeek = 7;
    const int newYearsDay = static_cast<int>(DateTime(date.Year(), 1, 1).DayOfWeek());
    // If 1 January is a Thursday this is 3, so 4 January gives (3 + 4 - 1) / 7 + 1 = 1 and 5
    // January gives 2.
    const int daysSinceMonday = (newYearsDay - static_cast<int>(DayOfWeek::Monday) + DaysInWeek) % DaysInWeek;
    return (daysSinceMonday + date.DayOfYear() - 1) / DaysInWeek + 1;
}

}  // namespace Orvane
