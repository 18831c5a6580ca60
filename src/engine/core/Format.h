#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"

// Values as text and back, the same in every locale.
//
//     Format("{0:D2}:{1:D2}", 7, 5)   "07:05"        ToString(1234567, "N0")   "1,234,567"
//     Format("{0,5}|{{}}", "ab")      "   ab|{}"     ToString(0.1f)            "0.1"
//
// Number formats: Dn (at least n digits), Fn (n decimals), Nn (the same with thousands separators), Pn (percent),
// Xn and xn (hexadecimal), and pictures such as "0.00", "00" and "#,##0.#". Halves round away from zero.

namespace Orvane {

/// A malformed format, or a text that is not of the form asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string FormatInteger(std::int64_t value, std::string_view format);
std::string FormatInteger(std::uint64_t value, std::string_view format);
/// Without a format, the shortest text that reads back as the same number.
std::string FormatReal(float value, std::string_view format);
std::string FormatReal(double value, std::string_view format);

/// The text of a number, flag ("True"), text, enumerator (its name if it has one) or anything with a `ToString`.
template <class T>
std::string ToString(const T& value, std::string_view format = {}) {
    if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (DescribedEnum<T>)
            if (format.empty() && !EnumName(value).empty()) return std::string(EnumName(value));
        return FormatInteger(static_cast<std::int64_t>(value), format);
    } else if constexpr (std::signed_integral<T>) {
        return FormatInteger(std::int64_t{value}, format);
    } else if constexpr (std::unsigned_integral<T>) {
        return FormatInteger(std::uint64_t{value}, format);
    } else if constexpr (std::floating_point<T>) {
        return FormatReal(value, format);
    } else {
        return std::string(value);
    }
}

/// Refers to one argument of a format, whatever its type; it must not outlive that value.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : _value(static_cast<const void*>(&value)), _print([](const void* erased, std::string_view format) {
              return Orvane::ToString(*static_cast<const T*>(erased), format);
          }) {}

    std::string Print(std::string_view format) const { return _print(_value, format); }

private:
    const void* _value;
    std::string (*_print)(const void*, std::string_view);
};

std::string FormatWith(std::string_view format, std::span<const FormatArgument> arguments);
/// For arguments whose number is known only at run time.
std::string FormatList(std::string_view format, const std::vector<std::string>& arguments);

/// Replaces each "{index[,width][:format]}". Throws FormatError for a stray brace or an index without an argument.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatWith(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// These allow surrounding white space and a sign; anything else, or a number out of range, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<std::uint64_t> ParseUnsignedLong(std::string_view text);
/// These also read an exponent, "NaN" and "Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Orvane
