/*
 * Compares calendar days to reset the special blocks' tutorial marks on the first start of a new
 * day.
 */
#include "gameplay/shell/NewDay.h"

#include "engine/core/Log.h"
#include "gameplay/Define.h"
#include "platform/Preferences.h"

namespace Orvane::NewDay {

int IsNextDay(DateTime now) {
    constexpr std::string_view Key = "LastAccessDate";
    const auto last = DateTime::TryParse(Prefs::GetString(Key));
    if (!last && Prefs::HasKey(Key)) Log::Error("The date of the last start cannot be read");

    const int days = last ? (now.Date() - last->Date()).Days() : 1;
    // Two days on gives 2 and moves the date; a clock set back one day gives -1 and leaves it.
    if (days > 0) Prefs::SetString(Key, now.Date().ToString("o"));
    return days;
}

void CheckDailyTutorial() {
    if (IsNextDay(Clock::Now()) < 1) return;
    for (int kind = 0; kind < static_cast<int>(Define::SpecialBlock::Max); ++kind)
        Prefs::SetInt(EnumName(static_cast<Define::SpecialBlock>(kind)), 0);
}

}  // namespace Orvane::NewDay
