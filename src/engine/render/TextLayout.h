#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"

namespace Orvane {

/// Breaks a text into lines and finds the size at which it fits. Both steps remember what they were last given, and
/// cost nothing while that stays the same.
class TextLayout {
public:
    struct Style {
        float fontSize = 0;
        float lineHeight = 0;
        float outline = 0;
        Font font = Font::Latin;
        bool rich = false;
        /// Typed by players: a character that no face has is no fault.
        bool playersText = false;
        bool operator==(const Style&) const = default;
    };
    struct Box {
        Rect rect;
        Vec2 alignment;
        float minFontSize = 0;
        bool wrap = false;
        bool operator==(const Box&) const = default;
    };
    struct Letter {
        Glyph glyph;
        RichText::Style style;
        /// In font sizes, with kerning and the letter's own scale.
        float advance = 0;
        /// On the baseline, once arranged.
        Vec2 pen;
        bool blank = false;
        bool mayBeginLine = false;
    };

    void Measure(const std::string& text, const Style& style);
    /// The size at the full font size, wrapped at `width` unless that is 0.
    Vec2 PreferredSize(float width);
    std::string PlainText() const;

    void Arrange(const Box& box);
    std::span<const Letter> Letters() const { return _letters; }
    float FontSize() const { return _fittedSize; }
    bool Overflows() const { return _overflows; }
    const Rect& Bounds() const { return _bounds; }
    /// From the pen to the next, and as high as the line.
    Rect CellOf(const Letter& letter) const;
    const std::string* LinkAt(Vec2 point) const;

private:
    /// Lengths in font sizes.
    struct Line {
        std::size_t first, end;
        float width, scale;
    };
    struct Block {
        Vec2 size;
        bool splitsWord = false;
    };

    /// Fills the lines for a width in font sizes.
    Block BreakLines(float width);
    Line NextLine(std::size_t first, float width, bool& splitsWord);
    void FindBreaks();
    Block BreakAt(float fontSize, const Box& box);
    bool Fits(const Block& block, float fontSize, const Box& box) const;
    void PlaceLetters(const Block& block, const Box& box);

    std::string _text;
    Style _style;
    bool _measured = false;
    std::optional<Box> _box;
    RichText _parsed;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    bool _breaksFound = false;
    float _fittedSize = 0;
    bool _overflows = false;
    Rect _bounds;
};

}  // namespace Orvane
