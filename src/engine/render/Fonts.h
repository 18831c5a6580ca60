#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Translation.h"

namespace Orvane {

/// A character as one face draws it. Lengths are in font sizes.
struct Glyph {
    char32_t character = 0;
    std::uint8_t face = 0;
    float advance = 0;
    /// No face has the character that was asked for, and this is a question mark in its place.
    bool missing = false;
};

/// A glyph in the atlas, and its rectangle round the pen's place on the baseline, in font sizes.
struct GlyphPicture {
    AtlasRegion region;
    Rect rect;
};

/// The game's typefaces. None covers every language, so each character comes from the first that has it; a face is
/// opened when a character first needs it.
class Fonts {
public:
    Fonts();
    ~Fonts();
    static Fonts& Get();

    /// A character that no face has stands as a question mark. In the game's own texts that is a fault, logged once;
    /// in what players type (`ownText` false) it is ordinary input.
    Glyph Find(char32_t character, Font font, bool bold, bool ownText = true);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(const Glyph& left, const Glyph& right);
    /// Sharp enough for a font size of `pixels`, and grown all round by `outline` font sizes. Empty for a blank.
    /// Once the frame's raster budget is spent, it may be one of a nearby size, or an outlined glyph a rough one, until
    /// a later frame makes it.
    const GlyphPicture& Picture(const Glyph& glyph, float pixels, float outline);

private:
    class Face;

    Glyph Search(char32_t character, Font font, bool bold);
    static std::uint64_t Key(const Glyph& glyph, int step, int outlineStep);
    /// Rasterised at a size step, within the frame's raster budget.
    const GlyphPicture& Make(const Glyph& glyph, int step, int outlineStep);

    std::vector<std::unique_ptr<Face>> _faces;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, GlyphPicture> _pictures;
    std::unordered_set<char32_t> _reported;
    int _atlasGeneration = 0;
};

}  // namespace Orvane
