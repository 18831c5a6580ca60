/*
 * Turns attribute texts into typed values, throwing std::invalid_argument through Refuse when a
 * text does not fit. Numbers of every type go through ParseNumber; vectors and insets are first
 * split at spaces, and colours are read as hex digits or looked up by name.
 */
#include "engine/scene/FieldValues.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/PieceLibrary.h"

namespace Orvane {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

template <class Number, class... Base>
void ParseNumber(std::string_view text, Number& value, Base... base) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto result = std::from_chars(begin, end, value, base...);
    // The whole text must be used up: "12px" stops early at "p" and is refused, as are an empty
    // text, a leading space or plus sign, and a number too large for its type.
    if (result.ec != std::errc() || result.ptr != end) Refuse(text, "a number");
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view part : SplitField(text, ' ')) ParseField(part, numbers.emplace_back());
    return numbers;
}

Color ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) Refuse(text, "a colour");
    std::uint32_t bits = 0;
    ParseNumber(text.substr(1), bits, 16);
    // Six digits get an opaque alpha, so that red is always the top byte: "#336699" becomes
    // 0x336699ff, and byte(3) is 0x33, byte(0) 0xff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xff); };
    return Color::FromBytes(byte(3), byte(2), byte(1), byte(0));
}

}  // namespace

std::vector<std::string_view> SplitField(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        // Drops the part and its separator; the last part has none, hence the limit. "a, ,b" gives
        // "a" and "b", as a part of spaces alone is skipped.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
        if (const auto first = part.find_first_not_of(' '); first != std::string_view::npos)
            parts.push_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
    }
    return parts;
}

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Refuse(text, "true or false");
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void ParseField(std::string_view text, std::int64_t& value) {
    ParseNumber(text, value);
}

void ParseField(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) Refuse(text, "one or two numbers");
    value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Insets& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) Refuse(text, "one, two or four numbers");
    // The remainder repeats a short list in turn: "8 4" picks indexes 0, 1, 0, 1 and gives 8, 4,
    // 8, 4, while a single number fills all four.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseField(std::string_view text, Color& value) {
    const auto slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    if (name.starts_with('#')) {
        value = ParseHexColor(name);
    } else if (const Color* named = PieceLibrary::Get().FindColor(name)) {
        value = *named;
    } else {
        Refuse(name, "in the palette");
    }
    // This replaces the alpha that the colour already has rather than multiplying it:
    // "#ff000080/0.6" ends at 0.6. With nothing after the slash, the text is refused.
    if (slash != std::string_view::npos) ParseField(text.substr(slash + 1), value.a);
}

}  // namespace Orvane
