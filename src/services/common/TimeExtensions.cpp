#include "services/common/TimeExtensions.h"

#include "engine/core/Format.h"

namespace Orvane::TimeExtensions {

std::string ToTimeStringTwo(TimeSpan span) {
    if (span < TimeSpan::Zero()) return " - ";
    if (span.Days() > 0) return Format("{0}d {1}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return Format("{0}h {1}m", span.Hours(), span.Minutes());
    return Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

std::string ToTimeStringThree(TimeSpan span) {
    if (span.Days() > 0) return ToTimeStringTwo(span) + Format(" {0}m", span.Minutes());
    if (span.Hours() > 0) return ToTimeStringTwo(span) + Format(" {0}s", span.Seconds());
    return ToTimeStringTwo(span);
}

}  // namespace Orvane::TimeExtensions
