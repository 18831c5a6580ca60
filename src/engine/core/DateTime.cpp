/*
 * Does calendar arithmetic on a plain count of ticks, and borrows the calendar rules from
 * std::chrono by moving between days since the year 1 and days since 1970. Results pass through
 * the DateTime constructors, which enforce the range, except that zone conversions are clamped to
 * it first. Those conversions ask Clock for the offset, and Clock hands the question to a
 * replaceable source held in global state.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace Orvane {

namespace {

constexpr int MaxYear = 9999;
constexpr std::int64_t DaysBefore1970 = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBefore1970 * TimeSpan::TicksPerDay;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date or time is out of range.");
}

// The range test is written as a negated "less than" so that NaN, for which every comparison is
// false, throws as well. For 1.5 seconds the result is 1 * 10,000,000 ticks plus the rounded
// 5,000,000.
TimeSpan Scale(double count, std::int64_t unit) {
    // Whole units are multiplied as integers: a double cannot hold every tick of a long span.
    if (!(std::abs(count) * static_cast<double>(unit) < 9.2e18)) ThrowOutOfRange();
    const double whole = std::trunc(count);
    return TimeSpan(static_cast<std::int64_t>(whole) * unit +
                    std::llround((count - whole) * static_cast<double>(unit)));
}

std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - DaysBefore1970));
}

// The clamp lets times at either end of the range change zone without throwing.
DateTime Shift(DateTime time, TimeSpan offset, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(time.Ticks() + offset.Ticks(), 0, DateTime::MaxTicks), kind);
}

DateTime FromUnix(std::int64_t count, std::int64_t unit) {
    // Dividing the limit instead of multiplying the count keeps count * unit from overflowing. A
    // count that leads to before the year 1 can pass here, and is then refused by the constructor
    // that AddTicks calls.
    if (count > DateTime::MaxTicks / unit || count < -DateTime::MaxTicks / unit) ThrowOutOfRange();
    return DateTime::UnixEpoch().AddTicks(count * unit);
}

std::int64_t ToUnix(DateTime time, std::int64_t unit) {
    if (time.Kind() == DateTimeKind::Local) time = time.ToUniversalTime();
    // Each side is divided on its own because ticks are never negative, so the division rounds
    // down. Half a second before 1970 thus gives -1; dividing the difference would round towards
    // zero and give 0.
    return time.Ticks() / unit - UnixEpochTicks / unit;
}

class SystemClock final : public IClockSource {
public:
    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
    }

    TimeSpan LocalOffset(DateTime utc) const override {
        // The kind is forced to Utc because ToUnixSeconds would convert a Local time first, which
        // asks the clock for its offset and would lead back here without end.
        const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
        std::tm local{};
        // Historical zones have seconds, which no zone marker can state.
        return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute) : TimeSpan();
    }
};

struct ClockState {
    std::shared_ptr<IClockSource> source = std::make_shared<SystemClock>();
};

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return Scale(days, TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scale(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scale(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scale(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scale(milliseconds, TicksPerMillisecond);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // DaysInMonth also checks the year and month, so the calendar code below gets only valid
    // dates.
    if (day < 1 || day > DaysInMonth(year, month)) ThrowOutOfRange();
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) ThrowOutOfRange();
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = UnixEpochTicks + date.time_since_epoch().count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnix(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnix(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > MaxYear || month < 1 || month > 12) ThrowOutOfRange();
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // The C encoding counts from Sunday as 0, which is the order of the enum; reordering the enum
    // would break the cast.
    return static_cast<Orvane::DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    // The time of day drops out, since Days() cuts off the fraction.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::WeekOfYear() const {
    const int weekday = static_cast<int>(std::chrono::weekday(DayOf(*this)).iso_encoding());
    // With Monday as 1 and Sunday as 7, this numbers the week by its Thursday. 1 January 2027 is a
    // Friday: (1 - 5 + 10) / 7 = 0, so the answer is that of 31 December 2026, a Thursday: (365 -
    // 4 + 10) / 7 = 53. The recursion goes one step deep, as 31 December gives at least 52.
    const int week = (DayOfYear() - weekday + 10) / 7;
    return week > 0 ? week : DateTime(Year() - 1, 12, 31).WeekOfYear();
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // A larger count could overflow the sum. A negative one cannot, since _ticks is at least 0,
    // and the constructor refuses a sum below 0.
    if (ticks > MaxTicks) ThrowOutOfRange();
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from zero so that division and remainder carry across years. 31 January
    // 2026 plus one month gives 24313, which is year 2026 and remainder 1, so February, and the
    // day drops from 31 to 28.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    const int year = static_cast<int>(months / 12), month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : Shift(*this, Clock::LocalOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the instant sought; a first guess gets on the right side of a daylight-saving change.
    const DateTime guess = Shift(*this, -Clock::LocalOffset(*this), DateTimeKind::Utc);
    // Take a zone that moves from +1 to +2 at 01:00 UTC, and local 01:30 on that day. Read as UTC
    // it gets +2, so the guess is 23:30 the day before; the offset there is +1, which gives the
    // right 00:30. The shift starts again from the local time, not from the guess.
    return Shift(*this, -Clock::LocalOffset(guess), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUnix(*this, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnix(*this, TimeSpan::TicksPerMillisecond);
}

// The origin is what the clock would have shown at unscaled time 0. Started at 12:00:00 when 30
// seconds have passed, it is 11:59:30, and UtcNow adds the 30 seconds back.
VirtualClock::VirtualClock(DateTime utcStart, TimeSpan localOffset)
    : _origin(utcStart.WithKind(DateTimeKind::Utc).AddSeconds(-Time::Unscaled())), _localOffset(localOffset) {}

DateTime VirtualClock::UtcNow() const {
    return _origin.AddSeconds(Time::Unscaled());
}

DateTime Clock::UtcNow() {
    return Global<ClockState>().source->UtcNow();
}

TimeSpan Clock::LocalOffset(DateTime utc) {
    return Global<ClockState>().source->LocalOffset(utc);
}

void Clock::SetSource(std::shared_ptr<IClockSource> source) {
    // A fresh ClockState brings its own SystemClock, so the source is never null and its callers
    // need no check.
    Global<ClockState>() = source ? ClockState{std::move(source)} : ClockState{};
}

std::shared_ptr<VirtualClock> Clock::UseVirtual(DateTime utcStart, TimeSpan localOffset) {
    auto clock = std::make_shared<VirtualClock>(utcStart, localOffset);
    // The source and the caller share one clock, so a jump made through the returned pointer shows
    // in Clock at once.
    SetSource(clock);
    return clock;
}

}  // namespace Orvane
