// Dates and spans as text, out and in.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Orvane {

namespace {

// A fraction of a second is printed and read as a count of ticks in seven digits, so half a second
// is 5000000.
constexpr std::size_t FractionDigits = 7;
// Starts at January, so a month number needs one taken off to index it. The first three letters
// serve as the short name, both out and in.
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
// Starts at Sunday because the day of the week, cast to int, is the index.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Drops the sign, so a caller that wants one writes it itself. The count is a minimum: 7 in two
// digits is "07", but 123 stays "123".
std::string Padded(std::int64_t number, std::size_t digits) {
    return fmt::format("{:0{}}", std::abs(number), digits);
}

// Cuts and never rounds: 1234567 ticks in three digits give "123". Padding to seven comes before
// the cut, since 50000 ticks are "0050000" and must begin with zeros. Asking for more than seven
// digits gives seven.
std::string Fraction(std::int64_t ticks, std::size_t digits) {
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
}

/// Copies a pattern's literal text, and has `field(letter, count)` print each run of one of `letters`.
template <class Field>
std::string Expand(std::string_view pattern, std::string_view letters, Field field) {
    std::string text;
    // Has no step of its own, since each branch moves i past what it has used.
    for (std::size_t i = 0; i < pattern.size();) {
        const char character = pattern[i++];
        // A backslash that ends the pattern has nothing to escape and is printed as it stands.
        if (character == '\\' && i < pattern.size()) {
            text += pattern[i++];
        } else if (character == '\'') {
            // A quote that is never closed runs to the end of the pattern; i then lies one past
            // the size, which ends the loop.
            const std::size_t close = std::min(pattern.find('\'', i), pattern.size());
            text += pattern.substr(i, close - i);
            i = close + 1;
        } else if (letters.find(character) != std::string_view::npos) {
            std::size_t count = 1;
            for (; i < pattern.size() && pattern[i] == character; ++i) ++count;
            const std::string printed = field(character, count);
            // A fraction that vanishes takes its point along.
            if (character == 'F' && printed.empty() && text.ends_with('.')) text.pop_back();
            text += printed;
        } else {
            text += character;
        }
    }
    return text;
}

// The offset is how far the time's clock reading lies from its universal one. Its sign is written
// first because Padded drops it, so 210 minutes behind print as "-03:30".
std::string OffsetText(DateTime time) {
    const TimeSpan offset = time - time.ToUniversalTime();
    return fmt::format("{}{}:{}", offset < TimeSpan() ? '-' : '+', Padded(offset.Hours(), 2),
                       Padded(offset.Minutes(), 2));
}

// Three letters of the pattern give the short name and more give the full one; DateField prints
// shorter runs as numbers.
std::string NameText(std::string_view name, std::size_t count) {
    return std::string(count == 3 ? name.substr(0, 3) : name);
}

std::string DateField(DateTime time, char letter, std::size_t count) {
    switch (letter) {
        // One or two letters keep the last two digits, so 2024 is "24" under "yy" and "2024" under
        // "yyyy".
        case 'y': return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M': return count < 3 ? Padded(time.Month(), count) : NameText(MonthNames[time.Month() - 1], count);
        case 'd':
            return count < 3 ? Padded(time.Day(), count)
                             : NameText(DayNames[static_cast<int>(time.DayOfWeek())], count);
        case 'H': return Padded(time.Hour(), count);
        // Maps 0 to 23 onto 12, 1 to 11 and again: hour 0 gives 11 % 12 + 1 = 12, and hour 13
        // gives 24 % 12 + 1 = 1.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, count);
        case 'm': return Padded(time.Minute(), count);
        case 's': return Padded(time.Second(), count);
        case 'f': return Fraction(time.Ticks(), count);
        // May come out empty, on which Expand also takes back the point before it.
        case 'F': return Strings::TrimEnd(Fraction(time.Ticks(), count), "0");
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        case 'z': return OffsetText(time);
        // Only K is left here. A time that is neither local nor universal prints no zone.
        default:
            if (time.Kind() == DateTimeKind::Local) return OffsetText(time);
            return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    }
}

// A single character names a standard format and anything longer is a pattern already, so a lone
// "d" throws instead of printing the day. The result may be a view of the argument.
std::string_view PatternOf(std::string_view format) {
    if (format.size() > 1) return format;
    if (format.empty() || format == "G") return "MM/dd/yyyy HH:mm:ss";
    // The capital T is not among the letters that ToString expands, so it needs no quotes.
    if (format == "o" || format == "O") return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    if (format == "s") return "yyyy-MM-ddTHH:mm:ss";
    // Without the quotes, the M of GMT would print as the month.
    if (format == "r" || format == "R") return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    throw FormatError(fmt::format("Invalid date format \"{}\".", format));
}

/// Reads one date from left to right; any mismatch throws std::out_of_range, as an impossible date does.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    DateTime Read() {
        DateTime time = ReadDate();
        // The text arrives trimmed, so a space after the date has to lead to a time of day.
        if (Skip("T") || Skip(" ")) time += ReadTimeOfDay();
        Skip(" ");
        // With no zone at all, the time keeps the kind its constructor gave it. With an offset,
        // subtracting it gives the universal reading first: 12:00+02:00 is 10:00, which is then
        // turned into local time.
        if (Skip("Z") || Skip("GMT") || Skip("UTC"))
            time = time.WithKind(DateTimeKind::Utc);
        else if (!_rest.empty())
            time = (time - ReadOffset()).ToLocalTime();
        Require(_rest.empty());
        return time;
    }

private:
    static void Require(bool condition) {
        if (!condition) throw std::out_of_range("Not a date.");
    }

    static int Digits(std::string_view digits) {
        const std::optional<int> number = ParseInt(digits);
        if (!number) throw std::out_of_range("Not a date.");
        return *number;
    }

    // Takes the word only when it matches, letter case included, so alternatives can be tried one
    // after another with ||.
    bool Skip(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    std::size_t DigitsAhead() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

    // Digits beyond the maximum stay for the next step to refuse: "20240-1-1" yields 2024 and then
    // fails on the 0 where a separator is due.
    int Number(std::size_t minDigits, std::size_t maxDigits) {
        const std::size_t count = std::min(DigitsAhead(), maxDigits);
        Require(count >= minDigits);
        const int number = Digits(_rest.substr(0, count));
        _rest.remove_prefix(count);
        return number;
    }

    /// The index of the abbreviated name that comes next.
    std::optional<int> Name(std::span<const std::string_view> names) {
        // Takes just three letters, so a full name such as "Monday" leaves "day" behind and fails
        // at the next step.
        for (int i = 0; i < std::ssize(names); ++i)
            if (Skip(names[i].substr(0, 3))) return i;
        return std::nullopt;
    }

    DateTime ReadDate() {
        if (Name(DayNames)) return ReadHttpDate();
        // Must be measured before Number takes the digits. Four of them mean year, month, day, as
        // in 2024-05-06; otherwise the order is month, day, year, as in 05/06/2024.
        const bool yearFirst = DigitsAhead() == 4;
        const int first = Number(1, 4);
        Require(Skip("-") || Skip("/") || Skip("."));
        const int second = Number(1, 2);
        Require(Skip("-") || Skip("/") || Skip("."));
        return yearFirst ? DateTime(first, second, Number(1, 2)) : DateTime(Number(4, 4), first, second);
    }

    // Reads the rest of "Mon, 06 May 2024" after the day's name, which is not compared with the
    // date.
    DateTime ReadHttpDate() {
        Require(Skip(", "));
        const int day = Number(1, 2);
        Require(Skip(" "));
        const std::optional<int> month = Name(MonthNames);
        if (!month || !Skip(" ")) throw std::out_of_range("Not a date.");
        return DateTime(Number(4, 4), *month + 1, day);
    }

    TimeSpan ReadTimeOfDay() {
        int hour = Number(1, 2);
        Require(Skip(":"));
        const int minute = Number(2, 2);
        const int second = Skip(":") ? Number(2, 2) : 0;
        const TimeSpan fraction = Skip(".") ? ReadFraction() : TimeSpan();
        // On the twelve-hour clock 12 counts as 0: 12 AM becomes 0, 12 PM becomes 12 and 3 PM
        // becomes 15.
        if (const bool afternoon = Skip(" PM"); afternoon || Skip(" AM")) {
            Require(hour <= 12);
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        // Going through a date leaves the range checks to its constructor.
        return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + fraction;
    }

    TimeSpan ReadFraction() {
        std::string digits(_rest.substr(0, DigitsAhead()));
        Require(!digits.empty());
        // Has to come before the resize, while the length is still that of the text read.
        _rest.remove_prefix(digits.size());
        // Pads or cuts to whole ticks: "5" becomes 5000000 and "12345678" becomes 1234567.
        digits.resize(FractionDigits, '0');
        return TimeSpan(Digits(digits));
    }

    TimeSpan ReadOffset() {
        const bool behind = Skip("-");
        Require(behind || Skip("+"));
        const int hours = Number(1, 2);
        // Minutes may be left out only at the end of the text, so "+2", "+02:30" and "+0230" are
        // all read.
        const int minutes = Skip(":") || !_rest.empty() ? Number(2, 2) : 0;
        Require(hours <= 14 && minutes < 60);
        return TimeSpan::FromMinutes((hours * 60 + minutes) * (behind ? -1 : 1));
    }

    // What is still unread. It is a view, so the text must outlive the reader.
    std::string_view _rest;
};

}  // namespace

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c") {
        // The inner calls pass patterns that are not empty or "c", so they go straight to Expand.
        // A day, two hours and half a second print as "1.02:00:00.5000000". Only this form writes
        // a minus sign.
        return fmt::format("{}{}{}{}", _ticks < 0 ? "-" : "", Days() != 0 ? ToString("d.") : "", ToString("hh:mm:ss"),
                           _ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
    }
    return Expand(format, "dhmsf", [this](char letter, std::size_t count) {
        switch (letter) {
            case 'd': return Padded(Days(), count);
            case 'h': return Padded(Hours(), count);
            case 'm': return Padded(Minutes(), count);
            case 's': return Padded(Seconds(), count);
            default: return Fraction(_ticks, count);
        }
    });
}

std::string DateTime::ToString(std::string_view format) const {
    return Expand(PatternOf(format), "yMdHhmsfFtzK",
                  [this](char letter, std::size_t count) { return DateField(*this, letter, count); });
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    try {
        // The trimmed text and the reader that views it both last until the end of this
        // expression.
        return DateReader(Strings::Trim(text)).Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatError(fmt::format("\"{}\" is not a date.", text));
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    std::string shape(text);
    // With each digit turned into 0, one comparison checks the whole layout. An offset of +02:30
    // becomes +00:00 and so passes as well, while TryParse still judges the values.
    std::ranges::replace_if(shape, [](char character) { return character >= '0' && character <= '9'; }, '0');
    for (const std::string zone : {"", "Z", "+00:00", "-00:00"})
        if (shape == "0000-00-00T00:00:00.0000000" + zone) return TryParse(text);
    return std::nullopt;
}

}  // namespace Orvane
