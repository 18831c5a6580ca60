#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Translation.h"
#include "engine/render/Visual.h"

namespace Orvane {

class TextLayout;

/// Where something sits in a rectangle, written like an anchor: "left", "center", "top-right" …
struct Alignment {
    /// 0 is left or bottom, 1 right or top.
    Vec2 fraction{0.5f, 0.5f};
};
void ParseField(std::string_view text, Alignment& value);

/// Words in the node's rectangle, wrapped and shrunk until they fit. An axis along which the node has no size sets no
/// limit. Rich text knows `<color=#rrggbb>`, `<color=gold>`, `<size=40>`, `<size=80%>`, `<b>`, `<u>`, `<link="id">`
/// and `<br>`.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    /// In the node's units.
    float fontSize = 40;
    Alignment align;
    bool wrap = true;
    bool shrink = true;
    /// How far it may shrink; 0 is two fifths of the font size.
    float minFontSize = 0;
    /// The distance between lines, and the thickness of the outline, in font sizes.
    float lineHeight = 1.2f;
    float outlineWidth = 0.11f;
    std::optional<Color> outline;
    /// False shows tags as they are written.
    bool rich = true;
    /// The language's font unless one is set.
    std::optional<Font> font;
    /// What a player typed, or another player's name. A character that no face has is then ordinary input, drawn as a
    /// question mark; in the game's own texts it is a fault.
    bool playersText = false;

    /// With its tags; for a key, in the present language.
    const std::string& GetText() const;
    /// Drops the key.
    void SetText(std::string_view text);
    const std::string& Key() const { return _key; }
    /// Shows the text of `key`, now and after every change of language.
    void SetKey(std::string key);
    /// What the player reads: the text without its tags.
    std::string PlainText() const;
    /// Makes a name or message from outside safe to put into rich text.
    static std::string Escape(std::string_view text);

    /// The width without wrapping or shrinking.
    float PreferredWidth() const;
    /// The height without shrinking, wrapped at the node's width.
    float PreferredHeight() const;
    /// The size that it is drawn at.
    float FittedFontSize() const;
    /// Whether it sticks out of its rectangle in spite of wrapping and shrinking.
    bool Overflows() const;
    /// The rectangle round the lines, in the node's space.
    Rect TextBounds() const;
    /// The x, in the node's space, of a caret after that many characters (code points) of the plain text.
    float CaretX(std::size_t characters) const;
    /// The id of the link at a world position.
    std::optional<std::string> LinkAt(Vec2 worldPosition) const;

    void Draw(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

private:
    /// The layout, brought up to date with the text and its style.
    TextLayout& Measured() const;
    TextLayout& Arranged(const Rect& rect) const;

    std::string _key;
    mutable std::string _text;
    mutable int _translatedRevision = -1;
    std::unique_ptr<TextLayout> _layout;
};

}  // namespace Orvane
