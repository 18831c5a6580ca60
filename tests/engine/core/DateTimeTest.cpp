/*
 * These tests pin down the date and time types: tick counts and range limits, week numbers,
 * parsing, formatting and the virtual clock. The fixture sets the clock to a fixed UTC instant
 * with a local zone nine hours ahead, so results do not depend on the machine's own time or zone.
 */
#include "engine/core/DateTime.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

class DateTimeTest : public EngineTest {
protected:
    // Must stay declared before clock, whose initialiser uses it. In local time it is already
    // 05:00 on 5 March.
    const DateTime start{2026, 3, 4, 20, 0, 0, DateTimeKind::Utc};
    std::shared_ptr<VirtualClock> clock = Clock::UseVirtual(start, TimeSpan::FromHours(9));
};

TEST_F(DateTimeTest, CountsTicksFromTheYearOneAndStaysInRange) {
    // A tick is 100 ns: 730,119 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // February has no 31st, so the day falls back to the month's last.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToString("R"), "Tue, 14 Nov 2023 22:13:20 GMT");
    // Changing to local time keeps the instant, so the Unix time is still that of 20:00 UTC.
    EXPECT_EQ(start.ToLocalTime().ToUnixMilliseconds(), 1'772'654'400'000);

    EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(start.AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    // Taking off nine hours would lead before the year one, so the result stops at the minimum.
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
}

TEST_F(DateTimeTest, WeeksAtTheTurnOfTheYear) {
    // Weeks begin on Monday, and week 1 is the first with at least four days in the year. Earlier
    // days belong to the old year's last week, but late December keeps counting: 2024-12-30 is in
    // week 53, where ISO 8601 has week 1.
    const std::pair<const char*, int> cases[] = {{"2026-01-01", 1},  {"2026-01-04", 1},  {"2026-01-05", 2},
                                                 {"2027-01-03", 53}, {"2023-01-01", 52}, {"2024-12-30", 53}};
    for (const auto& [date, week] : cases) EXPECT_EQ(DateTime::Parse(date).WeekOfYear(), week) << date;
}

TEST_F(DateTimeTest, ReadsZonesAndRefusesNonsense) {
    const std::pair<const char*, const char*> cases[] = {
        {" 2026-03-01 ", "2026-03-01T00:00:00.0000000"},
        {"2026/3/1 9:30", "2026-03-01T09:30:00.0000000"},
        {"3/1/2026 12:05:00 AM", "2026-03-01T00:05:00.0000000"},
        {"2026-03-01T09:30:00.123456789Z", "2026-03-01T09:30:00.1234567Z"},
        {"2026-03-01T20:00:00.5-03:30", "2026-03-02T08:30:00.5000000+09:00"},
        {"Sun, 01 Mar 2026 09:30:00 GMT", "2026-03-01T09:30:00.0000000Z"},
    };
    for (const auto& [text, iso] : cases) {
        // An explicit offset is converted to local time: 20:00 at -03:30 is 23:30 UTC, hence 08:30
        // the next day. Fraction digits past the seventh are cut off.
        EXPECT_EQ(DateTime::Parse(text).ToString("o"), iso);
        EXPECT_EQ(DateTime::TryParseRoundTrip(iso), DateTime::Parse(text));
        // The strict reader takes just the round-trip form and refuses every looser spelling
        // above.
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text));
    }
    for (const char* text : {"", "soon", "2026-13-01", "2026-02-30", "2026-03-01T24:00", "2026-03-01T10:00Zx"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST_F(DateTimeTest, Patterns) {
    EXPECT_EQ(start.ToString(), "03/04/2026 20:00:00");
    // FFF drops trailing zeros, and with no fraction left the dot before it goes too.
    EXPECT_EQ(start.ToString("yyMMdd 'at' h:mm:ss.FFF tt zzz"), "260304 at 8:00:00 PM +00:00");
    // 93,784.5 s is one day, 2 h, 3 min and 4.5 s.
    EXPECT_EQ(TimeSpan::FromSeconds(-93784.5).ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(125).ToString("mm\\:ss"), "02:05");
}

TEST_F(DateTimeTest, TheVirtualClockFollowsFramesAndJumps) {
    // The date is the local one, a day ahead of UTC here.
    EXPECT_EQ(Clock::Today(), DateTime(2026, 3, 5));
    StepFrames(120);
    clock->Advance(TimeSpan::FromHours(1));
    // 120 frames make 2 s, added to the hour of the jump.
    EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 3602, 1e-4);
    // Exact equality holds because the virtual clock stands still between the two readings.
    EXPECT_EQ(Clock::Now() - Clock::UtcNow(), TimeSpan::FromHours(9));
}

}  // namespace
}  // namespace Orvane
