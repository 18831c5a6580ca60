/*
 * Chooses a countdown's text by its largest unit above zero and drops the smaller units without
 * rounding, so 1 day, 2 hours and 59 minutes reads as 1 day and 2 hours in the short form.
 */
#include "services/common/TimeExtensions.h"

#include "services/localisation/LocalizationManager.h"

namespace Orvane::TimeExtensions {

std::string ToTimeStringTwo(TimeSpan span) {
    if (span < TimeSpan::Zero()) return " - ";
    if (span.Days() > 0) return Localize("Time_DaysHours", span.Days(), span.Hours());
    if (span.Hours() > 0) return Localize("Time_HoursMinutes", span.Hours(), span.Minutes());
    return Localize("Time_MinutesSeconds", span.Minutes(), span.Seconds());
}

std::string ToTimeStringThree(TimeSpan span) {
    if (span.Days() > 0) return Localize("Time_DaysHoursMinutes", span.Days(), span.Hours(), span.Minutes());
    if (span.Hours() > 0) return Localize("Time_HoursMinutesSeconds", span.Hours(), span.Minutes(), span.Seconds());
    // Below an hour both forms are the same; a negative span also lands here and gets its dash.
    return ToTimeStringTwo(span);
}

}  // namespace Orvane::TimeExtensions
