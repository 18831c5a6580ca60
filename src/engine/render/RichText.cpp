/*
 * Reads a text from left to right, turning accepted tags into changes of the current style and
 * everything else into characters that carry a copy of that style. Colours and sizes are kept on
 * stacks, so closing one brings back the one around it; bold, underline and link are plain
 * switches. A tag that is refused, also for a bad value, falls through and is added as ordinary
 * characters.
 */
#include "engine/render/RichText.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "engine/scene/FieldValues.h"

namespace Orvane {
namespace {

constexpr std::pair<std::string_view, Color> BasicColors[] = {
    {"white", {1, 1, 1}}, {"black", {0, 0, 0}},  {"red", {1, 0, 0}},  {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}, {"cyan", {0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f}}};
constexpr float LargestScale = 10;

std::optional<Color> ReadColor(std::string_view text) {
    try {
        return ParseFieldAs<Color>(text);
    } catch (const std::invalid_argument&) {
        // Names are tried only after the field parser has refused the text, and must match in
        // case.
        for (const auto& [name, color] : BasicColors)
            if (name == text) return color;
        return std::nullopt;
    }
}

std::optional<float> ReadScale(std::string_view text, float fontSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    float number = 0;
    // Leftovers such as the "px" of "36px" refuse the size. An empty text passes here with 0 and
    // is refused below.
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end()) return std::nullopt;
    // With a font size of 24, both "36" and "150%" give 1.5.
    const float scale = number / (percent ? 100 : fontSize);
    // Written so that a NaN, as from 0 divided by a font size of 0, fails too.
    return scale > 0 && scale <= LargestScale ? std::optional(scale) : std::nullopt;
}

/// Follows the tags that are open. Each kind nests on its own, so they may overlap.
class TagReader {
public:
    TagReader(RichText& result, float fontSize) : _result(result), _fontSize(fontSize) {}

    void Add(char32_t character) {
        _style.color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _style.scale = _scales.empty() ? 1 : _scales.back();
        _result.characters.push_back({character, _style});
    }

    /// Takes a tag with its brackets; false when it is none.
    bool Read(std::string_view tag) {
        const std::string_view inner = tag.substr(1, tag.size() - 2);
        const std::string_view name = inner.substr(0, inner.find('='));
        // Skips the "=": for `color="red"` the value starts at 6. The `min` keeps the start within
        // the text when the tag has no "=".
        const std::string value = Strings::Trim(inner.substr(std::min(name.size() + 1, inner.size())), "\"'");

        if (name == "color") return Open(_colors, ReadColor(value));
        if (name == "size") return Open(_scales, ReadScale(value, _fontSize));
        if (name == "/color") return Close(_colors);
        if (name == "/size") return Close(_scales);
        if (name == "link") {
            // The index is taken before the push, so it is that of the new link. Links do not
            // nest: a second one replaces the first, and "/link" leaves none.
            _style.link = static_cast<int>(_result.links.size());
            _result.links.push_back(value);
        } else if (inner == "/link") {
            _style.link = -1;
        } else if (inner == "b" || inner == "/b") {
            _style.bold = inner == "b";
        } else if (inner == "u" || inner == "/u") {
            _style.underlined = inner == "u";
        } else if (inner == "br" || tag == RichText::EscapedBracket) {
            Add(inner == "br" ? U'\n' : U'<');
        } else {
            return false;
        }
        return true;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        // With nothing open, a closing tag changes nothing but still counts as read, so it is not
        // shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    RichText& _result;
    float _fontSize;
    // Switches stay here between characters, while `Add` sets colour and scale afresh from the
    // stacks.
    RichText::Style _style;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

}  // namespace

void RichText::Parse(std::string_view text, float fontSize, bool withTags) {
    characters.clear();
    links.clear();
    TagReader reader(*this, fontSize);
    for (std::size_t position = 0; position < text.size();) {
        if (withTags && text[position] == '<') {
            // Stops at another "<" as well, so in "a < b <u>c" the first bracket stays text and
            // the tag after it is still found.
            const std::size_t end = text.find_first_of("<>", position + 1);
            if (end != text.npos && text[end] == '>' && reader.Read(text.substr(position, end + 1 - position))) {
                position = end + 1;
                continue;
            }
        }
        reader.Add(Strings::NextCodePoint(text, position));
    }
}

}  // namespace Orvane
