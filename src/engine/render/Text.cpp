/*
 * Turns the settings of a text component into a layout, then draws it or answers questions about
 * it. Measured hands the words and the style to the layout, and Arranged adds the rectangle. Draw
 * and the measuring queries go through one of these, so a changed field needs no explicit update.
 * A component has a single layout, so asking with another rectangle rearranges it.
 */
#include "engine/render/Text.h"

#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

constexpr float UsualShrinkLimit = 0.4f;
/// Below the baseline, in font sizes.
constexpr float UnderlineTop = 0.12f, UnderlineBottom = 0.19f;

void DrawLetter(Painter& painter, const TextLayout::Letter& letter, float fontSize, float pixelsPerUnit, float outline,
                Color color) {
    const float size = fontSize * letter.style.scale;
    // The visibility test takes a box of three by three sizes round the pen, so a glyph that
    // reaches past its advance is still drawn.
    if (letter.blank || !painter.IsVisible({letter.pen - Vec2{size, size}, letter.pen + Vec2{size, size} * 2})) return;
    const auto& [region, rect] = Fonts::Get().Picture(letter.glyph, size * pixelsPerUnit, outline);
    if (!rect.IsEmpty())
        painter.DrawRegion(region, {letter.pen + rect.min * size, letter.pen + rect.max * size}, color);
}

}  // namespace

void ParseField(std::string_view text, Alignment& value) {
    // Starts from the centre, so an axis that is not named stays at 0.5: "top" gives (0.5, 1).
    value = {};
    for (const std::string_view word : SplitField(text, '-')) {
        if (word == "left" || word == "right") {
            value.fraction.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            value.fraction.y = word == "top";
        } else if (word != "center") {
            throw std::invalid_argument(fmt::format("'{}' is not an alignment", text));
        }
    }
}

ORVANE_COMPONENT(Text, Graphic, _text, _key, fontSize, align, wrap, shrink, minFontSize, lineHeight, outlineWidth,
                 outline, rich, font, playersText)

Text::Text() : _layout(std::make_unique<TextLayout>()) {}

Text::~Text() = default;

const std::string& Text::GetText() const {
    // Translates only when the revision has moved since the last call; the exchange stores the new
    // one in the same step.
    if (!_key.empty() && std::exchange(_translatedRevision, Translation::Revision()) != Translation::Revision())
        _text = Translation::Translate(_key);
    return _text;
}

void Text::SetText(std::string_view text) {
    _text = text;
    _key.clear();
}

void Text::SetKey(std::string key) {
    _key = std::move(key);
    _text.clear();
    // Revisions count up from 0, so -1 matches none and the next GetText translates.
    _translatedRevision = -1;
}

std::string Text::PlainText() const {
    return Measured().PlainText();
}

std::string Text::Escape(std::string_view text) {
    return Strings::Replace(text, "<", RichText::EscapedBracket);
}

float Text::PreferredWidth() const {
    return Measured().PreferredSize(0).x;
}

float Text::PreferredHeight() const {
    return Measured().PreferredSize(wrap ? GetNode().Size().x : 0).y;
}

float Text::FittedFontSize() const {
    return Arranged(GetNode().LocalRect()).FontSize();
}

bool Text::Overflows() const {
    return Arranged(GetNode().LocalRect()).Overflows();
}

Rect Text::TextBounds() const {
    return Arranged(GetNode().LocalRect()).Bounds();
}

float Text::CaretX(std::size_t characters) const {
    const TextLayout& layout = Arranged(GetNode().LocalRect());
    const auto letters = layout.Letters();
    if (letters.empty()) return layout.Bounds().Center().x;
    // Letters match code points one to one: in "ab", 1 gives the pen of b, and 2 or more the right
    // edge of its cell.
    return characters < letters.size() ? letters[characters].pen.x : layout.CellOf(letters.back()).max.x;
}

std::optional<std::string> Text::LinkAt(Vec2 worldPosition) const {
    const std::string* link = Arranged(GetNode().LocalRect()).LinkAt(GetNode().ToLocal(worldPosition));
    return link ? std::optional(*link) : std::nullopt;
}

void Text::Draw(Painter& painter, const Rect& rect) const {
    if (color.a <= 0 || fontSize <= 0) return;
    const TextLayout& layout = Arranged(rect);
    const float size = layout.FontSize();
    // The larger axis decides, so that glyphs stay sharp when the painter stretches them unevenly.
    const float pixelsPerUnit = std::max(painter.PixelsPerUnit().x, painter.PixelsPerUnit().y);
    painter.additive = additive;

    // All outlines go first, so that none covers the letter before it.
    if (outline)
        for (const auto& letter : layout.Letters())
            DrawLetter(painter, letter, size, pixelsPerUnit, outlineWidth, outline->WithAlpha(outline->a * color.a));

    for (const auto& letter : layout.Letters()) {
        const auto& tagged = letter.style.color;
        // Alphas multiply, so fading the component fades tagged letters too: 0.5 of 0.5 is 0.25.
        const Color ink = tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
        DrawLetter(painter, letter, size, pixelsPerUnit, 0, ink);
        // The line goes by the common size, not the letter's own scale, so it runs level under
        // mixed sizes; at 40 it lies 4.8 to 7.6 units below the baseline.
        if (letter.style.underlined)
            painter.FillRect(
                {letter.pen - Vec2{0, UnderlineBottom * size}, letter.pen + Vec2{letter.advance, -UnderlineTop} * size},
                ink);
    }
}

TextLayout& Text::Measured() const {
    _layout->Measure(GetText(), {fontSize, lineHeight, outline ? outlineWidth : 0,
                                 font.value_or(Translation::CurrentFont()), rich, playersText});
    return *_layout;
}

TextLayout& Text::Arranged(const Rect& rect) const {
    const float smallest = minFontSize > 0 ? minFontSize : fontSize * UsualShrinkLimit;
    // A minimum equal to the font size turns shrinking off in Arrange.
    Measured().Arrange({rect, align.fraction, shrink ? smallest : fontSize, wrap});
    return *_layout;
}

}  // namespace Orvane
