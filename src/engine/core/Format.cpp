/*
 * Prints numbers under short format strings, fills in composite formats and parses numbers back.
 * Apart from the general and hexadecimal forms, a number becomes a Decimal, whose digits are
 * rounded and grouped as text. A format is tried first as a letter with a precision and then as a
 * picture. FormatWith copies literal text and hands each braced item to PrintItem. The number
 * parsers share ParseNumber. A bad format throws, while a text that cannot be parsed gives none.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace Orvane {

namespace {

constexpr auto NotFound = std::string_view::npos;
/// Bounds widths and precisions, since formats also come from the text tables.
constexpr int MaxWidth = 999;

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatError(fmt::format("Invalid format \"{}\".", format));
}

/// A number as its decimal digits, so that rounding sees 2.675 and not the binary fraction just below it.
struct Decimal {
    /// From "[-]digits[.digits]".
    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        // The flag counts as one character or none. The rest is split as it comes, which lets
        // PrintPicture use the same constructor for a picture such as "#,##0.#".
        text.remove_prefix(negative);
        const std::size_t point = text.find('.');
        whole = text.substr(0, point);
        if (point != NotFound) fraction = text.substr(point + 1);
    }

    // Moves two digits across the point, and the added zeros make sure that there are two: 1.5
    // becomes "150" and "0". A leading zero, as in "012" from 0.125, is dropped by Print.
    void MultiplyByHundred() {
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }

    void Round(std::size_t decimals) {
        // Only the first digit to be dropped decides, whatever the sign, so halves move away from
        // zero: 2.675 to two decimals is 2.68.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The carry runs leftwards through the fraction and on into the whole part: 9.99 to one
        // decimal turns both 9s into 0, and the 1 put in front makes 10.0.
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
    }

    std::string Print(std::size_t minDigits, std::size_t minDecimals, std::size_t maxDecimals, bool grouped) {
        // Rounding also pads the fraction to the maximum, so surplus zeros are taken off only
        // afterwards.
        Round(maxDecimals);
        while (fraction.size() > minDecimals && fraction.back() == '0') fraction.pop_back();
        std::string text = Strings::TrimStart(whole, "0");
        // Tested before zeros are padded in. It keeps the sign off a number that rounds to
        // nothing, so -0.001 to two decimals is "0.00".
        const bool isZero = text.empty() && fraction.find_first_not_of('0') == NotFound;
        if (text.size() < minDigits) text.insert(0, minDigits - text.size(), '0');
        // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and
        // then 1,234,567. Padding is already in and gets separators too.
        if (grouped)
            for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
        if (!fraction.empty()) text += "." + fraction;
        return negative && !isZero ? "-" + text : text;
    }

    bool negative;
    std::string whole;
    std::string fraction;
};

/// A letter and an optional precision.
struct StandardFormat {
    char letter;
    std::optional<std::size_t> precision;

    // None means that the format is to be read as a picture, as "0.00" is. An empty format counts
    // as G.
    static std::optional<StandardFormat> Parse(std::string_view format) {
        if (format.empty()) return StandardFormat{'G'};
        if (!Strings::IsLetter(static_cast<unsigned char>(format[0]))) return std::nullopt;
        if (format.size() == 1) return StandardFormat{format[0]};
        const auto precision = ParseInt(format.substr(1));
        if (!precision || *precision < 0 || *precision > MaxWidth) return std::nullopt;
        return StandardFormat{format[0], *precision};
    }

    // Expects a capital and accepts its small form too.
    bool Is(char upper) const { return letter == upper || letter == upper - 'A' + 'a'; }
};

std::string PrintPicture(Decimal number, std::string_view format) {
    // The picture reaches from the first to the last of its signs, and the text on either side is
    // printed as it stands.
    const std::size_t first = format.find_first_of("0#.");
    const std::size_t last = format.find_last_of("0#");
    if (last == NotFound) ThrowBadFormat(format);
    const Decimal picture(format.substr(first, last + 1 - first));
    const std::string_view suffix = format.substr(last + 1);
    // With a percent sign after the picture, 0.25 under "0%" prints as "25%".
    if (Strings::Contains(suffix, "%")) number.MultiplyByHundred();
    // Zeros are digits that must appear, and # marks those that may. "0.0#" asks for one decimal
    // and allows two; with no 0 after the point, npos + 1 wraps round to a minimum of none.
    const std::string digits =
        number.Print(std::ranges::count(picture.whole, '0'), picture.fraction.find_last_of('0') + 1,
                     picture.fraction.size(), Strings::Contains(picture.whole, ","));
    return fmt::format("{}{}{}", format.substr(0, first), digits, suffix);
}

/// The formats that integers and reals share.
std::string PrintDecimal(Decimal number, std::string_view format) {
    const auto standard = StandardFormat::Parse(format);
    if (!standard) return PrintPicture(std::move(number), format);
    const std::size_t decimals = standard->precision.value_or(2);
    if (standard->Is('F') || standard->Is('N')) return number.Print(1, decimals, decimals, standard->Is('N'));
    // Other letters end here, among them D and X when asked of a real.
    if (!standard->Is('P')) ThrowBadFormat(format);
    number.MultiplyByHundred();
    return number.Print(1, decimals, decimals, true) + " %";
}

template <class Integer>
std::string PrintInteger(Integer value, std::string_view format) {
    const auto standard = StandardFormat::Parse(format);
    if (standard && standard->Is('G')) return std::to_string(value);
    if (standard && standard->Is('X')) {
        // A negative number shows its 64-bit two's complement, so -1 gives sixteen f's.
        const std::string hex =
            fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), standard->precision.value_or(1));
        return standard->letter == 'X' ? Strings::ToUpper(hex) : hex;
    }
    // Going through text avoids negating the value, which would overflow for the smallest 64-bit
    // integer.
    Decimal number(std::to_string(value));
    // At least one digit is asked for even under "D0", or zero would print as nothing.
    if (standard && standard->Is('D'))
        return number.Print(std::max<std::size_t>(standard->precision.value_or(1), 1), 0, 0, false);
    return PrintDecimal(std::move(number), format);
}

// Works in the number's own type: 0.1f gives "0.1", but widened to double it would show the digits
// of its binary error.
template <class Real>
std::string Shortest(Real value, std::chars_format notation) {
    char buffer[400];  // The longest double without an exponent has 326 characters.
    return {buffer, std::to_chars(buffer, std::end(buffer), value, notation).ptr};
}

template <class Real>
std::string PrintReal(Real value, std::string_view format) {
    // These have no digits for Decimal to hold, so they are answered before the format is looked
    // at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const auto standard = StandardFormat::Parse(format);
    if (!standard || !(standard->Is('G') || standard->Is('R')))
        return PrintDecimal(Decimal(Shortest(value, std::chars_format::fixed)), format);
    const Real size = std::abs(value);
    // Zero is named because it lies below the lower bound. Sizes outside the range take an
    // exponent, so 1e20 prints as "1E+20".
    if (size == 0 || (size >= Real(1e-4) && size < Real(1e15))) return Shortest(value, std::chars_format::fixed);
    return Strings::ToUpper(Shortest(value, std::chars_format::scientific));
}

/// One "index[,width][:format]".
std::string PrintItem(std::string_view item, std::span<const FormatArgument> arguments, std::string_view whole) {
    // Only the first colon splits, so the format may hold more of them: "0:HH:mm" passes on
    // "HH:mm".
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == NotFound ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width > MaxWidth || *width < -MaxWidth)
        ThrowBadFormat(whole);

    const std::string text = arguments[*index].Print(colon == NotFound ? "" : item.substr(colon + 1));
    // A text wider than asked for is kept whole. A negative width puts the padding behind the
    // text.
    const std::string padding(std::max(0, std::abs(*width) - Strings::Utf16Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    // std::from_chars takes a minus but no plus, so a plus is stepped over. "+-5" keeps its plus
    // and is therefore refused.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto result = std::from_chars(trimmed.data() + hasPlus, end, value);
    // The number must use up the whole text, so "12px" gives none, as do an empty text and a value
    // out of range.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatInteger(std::int64_t value, std::string_view format) {
    return PrintInteger(value, format);
}

std::string FormatInteger(std::uint64_t value, std::string_view format) {
    return PrintInteger(value, format);
}

std::string FormatReal(float value, std::string_view format) {
    return PrintReal(value, format);
}

std::string FormatReal(double value, std::string_view format) {
    return PrintReal(value, format);
}

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            text += format[++i];
        } else {
            const std::size_t close = format.find('}', i);
            // A closing brace reaches this point only when it is not doubled, so it has no
            // partner.
            if (character == '}' || close == NotFound) ThrowBadFormat(format);
            text += PrintItem(format.substr(i + 1, close - i - 1), arguments, format);
            i = close;
        }
    }
    return text;
}

std::string FormatList(std::string_view format, const std::vector<std::string>& arguments) {
    // The temporary list refers to the caller's strings and lives until the call returns. Strings
    // ignore an item's format but not its width.
    return FormatWith(format, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUnsignedLong(std::string_view text) {
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Orvane
