#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    /// These round to the nearest tick, and throw std::out_of_range for what does not fit.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The components, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f fields such as "mm:ss" (without the sign).
    std::string ToString(std::string_view format = {}) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day, in ticks of 100 ns since 0001-01-01, up to the end of the year 9999; whatever would leave
/// that range throws std::out_of_range. Comparing and subtracting look at the ticks alone, never at the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads ISO 8601 ("2026-03-01", "2026-03-01 09:30", "2026-03-01T09:30:00.5+09:00"), "2026/3/1", "3/1/2026 9:30:00
    /// PM" and HTTP dates. "Z" or "GMT" gives Utc, an offset is converted to Local, and no zone gives Unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As TryParse, but throws FormatError.
    static DateTime Parse(std::string_view text);
    /// Accepts only what ToString("o") writes.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// The midnight that begins this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    Orvane::DayOfWeek DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// The calendar week: weeks begin on Monday, and week 1 is the first with four days in the year. Days before it
    /// belong to the last week of the year before; the last days of December never count as week 1.
    int WeekOfYear() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    /// The same ticks under another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    /// Each takes an unspecified time to be of the other kind, and stops at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Since 1970 in UTC; an unspecified time counts as UTC.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// By default "MM/dd/yyyy HH:mm:ss". "o" is ISO 8601 with seven fraction digits and the kind's zone marker, "s" the
    /// same without either, "R" an HTTP date. A longer format is a pattern of y, M, d, H, h, m, s, f, F (trailing zeros
    /// dropped), tt, K and zzz fields, with 'quoted' and \escaped text.
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// Where Clock gets the time and the time zone from.
class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;
};

/// A clock for tests and the driver: it starts at a given instant and moves only with Time::Unscaled() and by jumps.
class VirtualClock final : public IClockSource {
public:
    explicit VirtualClock(DateTime utcStart, TimeSpan localOffset = {});

    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime) const override { return _localOffset; }

    /// Jumps ahead, or back for a negative span.
    void Advance(TimeSpan span) { _origin += span; }
    void SetUtcNow(DateTime utc) { Advance(utc - UtcNow()); }
    void SetLocalOffset(TimeSpan offset) { _localOffset = offset; }

private:
    DateTime _origin;
    TimeSpan _localOffset;
};

/// The device's wall clock: the system's, unless another source was set since the engine started.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }
    static TimeSpan LocalOffset() { return LocalOffset(UtcNow()); }
    static TimeSpan LocalOffset(DateTime utc);

    /// Null goes back to the system's clock.
    static void SetSource(std::shared_ptr<IClockSource> source);
    /// Sets a VirtualClock as the source, and returns it for jumping.
    static std::shared_ptr<VirtualClock> UseVirtual(DateTime utcStart, TimeSpan localOffset = {});
};

}  // namespace Orvane
