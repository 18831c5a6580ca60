/*
 * Lays out text in two stages. Measure parses it and turns each character into a letter with an
 * advance; Arrange then searches for a font size, breaks the lines at it and sets the pens.
 * Measure has to come first, and a change there drops the remembered box, so that Arrange runs
 * again. Lengths stay in font sizes until PlaceLetters, so trying another size only means breaking
 * at another width. The letters keep the same indices as the parsed characters.
 */
#include "engine/render/TextLayout.h"

#include <limits>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace Orvane {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// In font sizes: lets a box that was given the preferred size hold the text in spite of rounding.
constexpr float Slack = 0.002f;
/// Half the height of a capital. Lines are centred on that, as the eye does.
constexpr float Midline = 0.365f;
constexpr int ShrinkSteps = 8;
constexpr float UnwrappedShare = 0.8f;

struct LineBreaker {
    LineBreaker() {
        UErrorCode status = U_ZERO_ERROR;
        // Strict, so that no Japanese line begins with a small kana or a long-vowel mark.
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale("en@lb=strict"), status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    }
    std::unique_ptr<icu::BreakIterator> iterator;
};

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

bool TakesNoRoom(char32_t character) {
    // A tab is a control character, yet it has to keep its width; Measure gives it the glyph of a
    // space.
    return character != U'\t' &&
           (Strings::IsControl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

}  // namespace

void TextLayout::Measure(const std::string& text, const Style& style) {
    if (_measured && _style == style && _text == text) return;
    _measured = true;
    _text = text;
    _style = style;
    _box.reset();
    _breaksFound = false;
    _parsed.Parse(text, style.fontSize, style.rich);

    Fonts& fonts = Fonts::Get();
    _letters.clear();
    for (const auto& [code, look] : _parsed.characters) {
        Letter letter{.style = look, .blank = TakesNoRoom(code) || Strings::IsWhiteSpace(code)};
        if (!TakesNoRoom(code))
            letter.glyph = fonts.Find(code == U'\t' ? U' ' : code, style.font, look.bold, !style.playersText);
        letter.advance = letter.glyph.advance * look.scale;
        // Kerning changes the gap between two letters, so it goes into the advance of the first,
        // which moves the pen of the second.
        if (!_letters.empty())
            _letters.back().advance += fonts.Kerning(_letters.back().glyph, letter.glyph) * look.scale;
        _letters.push_back(letter);
    }
}

Vec2 TextLayout::PreferredSize(float width) {
    if (_letters.empty()) return {};
    return BreakAt(_style.fontSize, {.rect = {{}, {width, 0}}, .wrap = true}).size * _style.fontSize;
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (const auto& character : _parsed.characters) Strings::AppendCodePoint(text, character.code);
    return text;
}

void TextLayout::Arrange(const Box& box) {
    if (_box == box) return;
    _box = box;

    const auto suits = [&](float size) {
        const Block block = BreakAt(size, box);
        return !block.splitsWord && Fits(block, size, box);
    };
    _fittedSize = _style.fontSize;
    if (box.minFontSize < _fittedSize && !suits(_fittedSize)) {
        // Halves the range between a size known to be too large and the minimum, which is taken
        // untested: from 40 and 16, eight steps leave 24 / 256, or about 0.09.
        float tooLarge = std::exchange(_fittedSize, box.minFontSize);
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float size = (_fittedSize + tooLarge) / 2;
            (suits(size) ? _fittedSize : tooLarge) = size;
        }
        // A caption that has to shrink anyway looks better a little smaller still than squeezed into two lines.
        const float unwrapped = box.rect.Width() / PreferredSize(0).x * _style.fontSize;
        if (unwrapped < _fittedSize && unwrapped >= std::max(_fittedSize * UnwrappedShare, box.minFontSize))
            _fittedSize = unwrapped;
    }
    // Breaks once more, because the search and PreferredSize leave the lines of some other size
    // behind.
    const Block block = BreakAt(_fittedSize, box);
    _overflows = !_letters.empty() && !Fits(block, _fittedSize, box);
    PlaceLetters(block, box);
}

TextLayout::Block TextLayout::BreakAt(float fontSize, const Box& box) {
    // An outline of 0.11 takes 0.22 of the width: 400 units at size 40 leave 10 - 0.22 + 0.002
    // font sizes for the letters.
    const float rim = 2 * _style.outline;
    Block block = BreakLines(box.wrap && box.rect.Width() > 0 ? box.rect.Width() / fontSize - rim + Slack : Unlimited);
    block.size.x += rim;
    return block;
}

// Must directly follow the BreakAt that made `block`, since it counts the present lines. An axis
// without room sets no limit.
bool TextLayout::Fits(const Block& block, float fontSize, const Box& box) const {
    const Vec2 room = box.rect.Size() / fontSize;
    // The leading round a single line is empty, and may stick out.
    const float height = block.size.y - (_lines.size() == 1 ? std::max(0.f, _style.lineHeight - 1) : 0);
    return (room.x <= 0 || block.size.x <= room.x + 2 * Slack) && (room.y <= 0 || height <= room.y + Slack);
}

TextLayout::Block TextLayout::BreakLines(float width) {
    Block block;
    _lines.clear();
    // NextLine takes at least one letter even if none fits, so the loop ends at any width.
    for (std::size_t first = 0; first < _letters.size(); first = _lines.back().end) {
        const Line& line = _lines.emplace_back(NextLine(first, width, block.splitsWord));
        block.size = {std::max(block.size.x, line.width), block.size.y + line.scale * _style.lineHeight};
    }
    return block;
}

TextLayout::Line TextLayout::NextLine(std::size_t first, float width, bool& splitsWord) {
    std::size_t end = first;
    for (float pen = 0; end < _letters.size();) {
        pen += _letters[end].advance;
        if (pen > width && end > first && !_letters[end].blank) {
            FindBreaks();
            // With letters 0.5 wide and a width of 2.2, "to be" overflows at the e; the walk goes
            // back to the b, and the line keeps "to " but counts only 1.0.
            std::size_t wordStart = end;
            while (wordStart > first && !_letters[wordStart].mayBeginLine) --wordStart;
            // A word wider than the line is cut where it overflows, and the flag makes Arrange try
            // a smaller size.
            splitsWord |= wordStart == first;
            if (wordStart > first) end = wordStart;
            break;
        }
        if (_parsed.characters[end++].code == U'\n') break;
    }

    // Blanks at the end of a line do not count.
    Line line{first, end, 0, 0};
    float pen = 0;
    for (const Letter& letter : std::span(_letters).subspan(first, end - first)) {
        pen += letter.advance;
        if (!letter.blank) line.width = pen;
        line.scale = std::max(line.scale, letter.style.scale);
    }
    return line;
}

void TextLayout::FindBreaks() {
    // Break places do not depend on the width, so one pass serves every size until Measure is
    // given something new.
    if (std::exchange(_breaksFound, true)) return;
    const auto& characters = _parsed.characters;
    icu::UnicodeString text;
    for (const auto& character : characters) text.append(static_cast<UChar32>(character.code));
    icu::BreakIterator& breaks = *Global<LineBreaker>().iterator;
    breaks.setText(text);

    for (std::size_t index = 1, offset = 0; index < characters.size(); ++index) {
        const char32_t before = characters[index - 1].code;
        // ICU counts in UTF-16 units, so a character above U+FFFF moves the offset by 2 while the
        // index moves by 1.
        offset += U16_LENGTH(before);
        // Korean may be broken between any two syllables, but reads better in whole words.
        const bool inKoreanWord = IsHangul(characters[index].code) && Strings::IsLetterOrDigit(before);
        _letters[index].mayBeginLine = !inKoreanWord && breaks.isBoundary(static_cast<int>(offset));
    }
}

void TextLayout::PlaceLetters(const Block& block, const Box& box) {
    const auto startOf = [&](Vec2 size) {
        // A block 200 wide in a box of 400 starts 100 in at alignment 0.5; one that is too large
        // is placed by the same rule and sticks out.
        return box.rect.min + (box.rect.Size() - size * _fittedSize) * box.alignment;
    };
    _bounds = {startOf(block.size), startOf(block.size) + block.size * _fittedSize};

    float top = _bounds.max.y;
    for (const Line& line : _lines) {
        const float size = line.scale * _fittedSize;
        // At line height 1.2 the baseline lies 0.6 + 0.365 = 0.965 below the top, which puts the
        // middle of a capital at the middle of the line.
        Vec2 pen{startOf({line.width + 2 * _style.outline, 0}).x + _style.outline * _fittedSize,
                 top - size * (_style.lineHeight / 2 + Midline)};
        for (Letter& letter : std::span(_letters).subspan(line.first, line.end - line.first)) {
            letter.pen = pen;
            pen.x += letter.advance * _fittedSize;
        }
        top -= size * _style.lineHeight;
    }
}

Rect TextLayout::CellOf(const Letter& letter) const {
    const float size = letter.style.scale * _fittedSize;
    return {letter.pen + Vec2{0, size * (Midline - _style.lineHeight / 2)},
            letter.pen + Vec2{letter.advance * _fittedSize, size * (Midline + _style.lineHeight / 2)}};
}

// The pointer leads into the parsed text, so it lasts only until Measure parses anew.
const std::string* TextLayout::LinkAt(Vec2 point) const {
    for (const Letter& letter : _letters)
        if (letter.style.link >= 0 && CellOf(letter).Contains(point)) return &_parsed.links[letter.style.link];
    return nullptr;
}

}  // namespace Orvane
