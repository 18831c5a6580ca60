#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

// How attribute texts become values. Another type becomes usable as a field by a ParseField overload of its own, in its
// namespace; like these, it throws when the text makes no sense.
namespace Orvane {

/// The parts of `text` between `separator`s, trimmed, without the empty ones.
std::vector<std::string_view> SplitField(std::string_view text, char separator);

/// "true" or "false"
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, std::int64_t& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseField(std::string_view text, Vec2& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
void ParseField(std::string_view text, Insets& value);
/// "#rrggbb", "#rrggbbaa" or a name from the palette, with an optional opacity: "night/0.6".
void ParseField(std::string_view text, Color& value);

template <DescribedEnum Enum>
void ParseField(std::string_view text, Enum& value) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(text);
    if (!parsed) throw std::invalid_argument("'" + std::string(text) + "' is not one of its names");
    value = *parsed;
}

template <class T>
void ParseField(std::string_view text, std::optional<T>& value) {
    ParseField(text, value.emplace());
}

/// Elements separated by commas.
template <class T>
void ParseField(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view element : SplitField(text, ',')) ParseField(element, values.emplace_back());
}

template <class T>
T ParseFieldAs(std::string_view text) {
    T value{};
    ParseField(text, value);
    return value;
}

}  // namespace Orvane
