/*
 * Gives out event numbers that start again at 0 when the UTC hour changes. Next reads the time of
 * the last reset and the count from the preferences, calls Reset where needed, and stores the
 * number that follows.
 */
#include "analytics/logging/SequenceStorage.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "platform/Preferences.h"

namespace Orvane::Brel {
namespace {

constexpr std::string_view Sequence = "Sequence";
constexpr std::string_view LastResetTime = "LastResetTime";

// Hours are counted from tick zero, not within the day, so 10:30 today and 10:30 tomorrow differ.
std::int64_t HourOf(DateTime time) {
    return time.ToUniversalTime().Ticks() / TimeSpan::TicksPerHour;
}

}  // namespace

int SequenceStorage::Next() {
    // A missing or unreadable time also starts a new count.
    const auto lastReset = DateTime::TryParse(Prefs::GetString(Key(LastResetTime)));
    if (!lastReset || HourOf(*lastReset) != HourOf(Clock::UtcNow())) Reset();
    int sequence = Prefs::GetInt(Key(Sequence));
    // No hour has that many events: a stored number out of that range is damage, and counting starts again.
    constexpr int MostInAnHour = 100'000'000;
    if (sequence < 0 || sequence > MostInAnHour) {
        Reset();
        sequence = 0;
    }
    Prefs::SetInt(Key(Sequence), sequence + 1);
    return sequence;
}

void SequenceStorage::Reset() {
    Prefs::SetString(Key(LastResetTime), Clock::UtcNow().ToString("o"));
    Prefs::SetInt(Key(Sequence), 0);
}

std::string SequenceStorage::Key(std::string_view name) const {
    return Format("EventLogging.Storage.SequenceStorage.{0}.{1}", name, _memoKeyPostfix);
}

}  // namespace Orvane::Brel
