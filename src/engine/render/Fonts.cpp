#include "engine/render/Fonts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/FrameProfile.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Surface.h"

namespace Orvane {
namespace {

enum FaceId : std::uint8_t { Main, Heavy, Sans, Japanese, Korean, Simplified, Traditional, Symbols, Pictographs };

struct FaceFile {
    const char* path;
    int index = 0;
};
constexpr std::string_view FontFolder = "/usr/share/fonts/";
constexpr const char* CjkFile = "opentype/noto/NotoSansCJK-Bold.ttc";
/// In the order of FaceId.
constexpr FaceFile FaceFiles[] = {{"opentype/mplus/Mplus2-ExtraBold.otf"},
                                  {"opentype/mplus/Mplus2-Black.otf"},
                                  {"truetype/noto/NotoSans-Bold.ttf"},
                                  {CjkFile, 0},
                                  {CjkFile, 1},
                                  {CjkFile, 2},
                                  {CjkFile, 3},
                                  {"truetype/noto/NotoSansSymbols-Bold.ttf"},
                                  {"truetype/noto/NotoSansSymbols2-Regular.ttf"}};

/// Metrics come in whole pixels, so they are taken at a size where that does not matter.
constexpr int MeasuringSize = 1000;
constexpr float SmallestRaster = 11;
constexpr float LargestRaster = 360;
/// Small letters stay crisp between pixels when they are rasterised larger than they are drawn.
constexpr float SmallSize = 64;
constexpr float Oversampling = 1.3f;
constexpr float OutlineSteps = 200;
/// Size steps between a glyph and its rough stand-in: half its size.
constexpr int RoughSteps = 2;
/// From here on, Unicode is the scripts of East Asia.
constexpr char32_t FirstCjk = 0x2E80;

FaceId CjkFace(Font font) {
    switch (font) {
        case Font::Korean: return Korean;
        case Font::SimplifiedChinese: return Simplified;
        case Font::TraditionalChinese: return Traditional;
        default: return Japanese;
    }
}

/// A picture, and the pen's place in it.
struct Ink {
    Bitmap bitmap;
    Vec2 pen;
};

/// What is inked, with an empty margin round it.
Ink Crop(const Ink& ink, int margin) {
    PixelRect box{ink.bitmap.width, ink.bitmap.height, 0, 0};
    for (int y = 0; y < ink.bitmap.height; ++y)
        for (int x = 0; x < ink.bitmap.width; ++x)
            if (ink.bitmap.At(x, y).a > 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    if (box.IsEmpty()) return {};

    Bitmap cropped(box.Width() + 2 * margin, box.Height() + 2 * margin);
    for (int y = 0; y < box.Height(); ++y)
        std::copy_n(&ink.bitmap.At(box.left, box.top + y), box.Width(), &cropped.At(margin, margin + y));
    return {std::move(cropped), ink.pen - Vec2(box.left - margin, box.top - margin)};
}

/// Stamps a disc on each pixel of the shape's edge. A pixel's coverage says how far into it the edge lies, which keeps
/// the result smooth. The picture needs an empty margin of more than `radius`.
Bitmap Grow(const Bitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));

    // Stamped on the coverage alone, as whole numbers, so that each row of the disc is one loop the compiler can
    // vectorise.
    const int side = 2 * reach + 1;
    std::vector<int> alpha(shape.pixels.size());
    std::ranges::transform(shape.pixels, alpha.begin(), &Pixel::a);
    const auto solid = [&](int x, int y) { return shape.At(x, y).a == 255; };
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            const int coverage = shape.At(x, y).a;
            if (coverage == 0 || (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))) continue;
            for (int row = 0; row < side; ++row) {
                int* out = &alpha[static_cast<std::size_t>(y - reach + row) * shape.width + (x - reach)];
                const int* height = &disc[static_cast<std::size_t>(row) * side];
                for (int i = 0; i < side; ++i) out[i] = std::max(out[i], std::min(height[i] + coverage, 255));
            }
        }
    }
    Bitmap grown = shape;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        const auto a = static_cast<std::uint8_t>(alpha[i]);
        grown.pixels[i] = {a, a, a, a};
    }
    return grown;
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(FaceFile file) : _file(file) {}

    bool Has(char32_t character) { return Open() && TTF_GlyphIsProvided32(_font.get(), character); }

    float Advance(char32_t character) {
        int advance = 0;
        if (Open()) TTF_GlyphMetrics32(At(MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    /// Shaped, and between two spaces so that no overhang counts.
    float Width(std::u32string_view text) {
        int width = 0;
        if (Open()) TTF_SizeUTF8(At(MeasuringSize), (' ' + Strings::FromUtf32(text) + ' ').c_str(), &width, nullptr);
        return static_cast<float>(width) / MeasuringSize;
    }

    /// What Width gives for no text; shaped once, since every new pair of letters takes it off.
    float Spaces() {
        if (!_spaces) _spaces = Width(U"");
        return *_spaces;
    }

    Ink Render(char32_t character, int size) {
        if (!Open()) return {};
        TTF_Font* font = At(size);
        const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        if (!surface) return {};
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        return {ToBitmap(*surface), Vec2(std::max(0, -left), std::max(top, TTF_FontAscent(font)))};
    }

private:
    bool Open() {
        if (std::exchange(_tried, true)) return _font != nullptr;
        const std::string path = std::string(FontFolder) + _file.path;
        _font.reset(TTF_OpenFontIndex(path.c_str(), _size, _file.index));
        if (_font) TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
        if (!_font) Log::Fault(fmt::format("The font {} cannot be opened: {}", path, TTF_GetError()));
        return _font != nullptr;
    }

    TTF_Font* At(int size) {
        if (std::exchange(_size, size) != size) TTF_SetFontSize(_font.get(), size);
        return _font.get();
    }

    FaceFile _file;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font{nullptr, TTF_CloseFont};
    int _size = MeasuringSize;
    bool _tried = false;
    std::optional<float> _spaces;
};

Fonts::Fonts() {
    TTF_Init();
    for (const FaceFile& file : FaceFiles) _faces.push_back(std::make_unique<Face>(file));
}

Fonts::~Fonts() {
    _faces.clear();
    TTF_Quit();
}

Fonts& Fonts::Get() {
    return Global<Fonts>();
}

Glyph Fonts::Find(char32_t character, Font font, bool bold, bool ownText) {
    const std::uint64_t key = std::uint64_t{character} << 8 | static_cast<unsigned>(font) << 1 | bold;
    auto known = _glyphs.find(key);
    if (known == _glyphs.end()) known = _glyphs.emplace(key, Search(character, font, bold)).first;
    if (known->second.missing && ownText && _reported.insert(character).second)
        Log::Fault(fmt::format("No font has the character U+{:04X}", static_cast<std::uint32_t>(character)));
    return known->second;
}

Glyph Fonts::Search(char32_t character, Font font, bool bold) {
    const FaceId main = bold ? Heavy : Main;
    // The main face has the ideographs of Japanese only; in other languages, mixing it in would mix two weights.
    const FaceId first = character >= FirstCjk && font != Font::Japanese ? CjkFace(font) : main;
    for (const FaceId face : {first, main, Sans, CjkFace(font), Symbols, Pictographs})
        if (_faces[face]->Has(character)) return {character, face, _faces[face]->Advance(character)};

    return {U'?', main, _faces[main]->Advance(U'?'), true};
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    // Digits keep their width, so that counters stand still; an f would be measured as part of a ligature.
    const auto kerns = [](char32_t c) { return c > U' ' && c < FirstCjk && (c < U'0' || c > U'9') && c != U'f'; };
    if (left.face != right.face || !kerns(left.character) || !kerns(right.character)) return 0;

    const auto [known, added] =
        _kernings.try_emplace(std::uint64_t{left.character} << 32 | right.character << 8 | left.face);
    if (added) {
        Face& face = *_faces[left.face];
        const std::u32string pair{left.character, right.character};
        known->second = face.Width(pair) - face.Spaces() - left.advance - right.advance;
    }
    return known->second;
}

const GlyphPicture& Fonts::Picture(const Glyph& glyph, float pixels, float outline) {
    Atlas& atlas = Atlas::Get();
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation()) _pictures.clear();

    const float wanted = pixels < SmallSize ? pixels * Oversampling : pixels;
    const int step = SizeStep(std::clamp(wanted, SmallestRaster, LargestRaster));
    const int outlineStep = static_cast<int>(std::lround(Clamp01(outline) * OutlineSteps));
    if (const auto known = _pictures.find(Key(glyph, step, outlineStep)); known != _pictures.end())
        return known->second;
    if (!SpriteLibrary::Get().IsOverBudget()) return Make(glyph, step, outlineStep);
    // Once the frame's raster budget is spent, the glyph at a size step or two either side stands in where there is
    // one, drawn in the same place, and a later frame with time left makes the right one: a popup that grows in asks
    // for most of its glyphs anew at each step.
    for (int off = 1; off <= RoughSteps; ++off)
        for (const int other : {step + off, step - off})
            if (const auto near = _pictures.find(Key(glyph, other, outlineStep)); near != _pictures.end())
                return near->second;
    // Growing an outline costs about the cube of the size, so a half-size glyph stands in, an eighth of the work.
    const int roughStep = std::max(SizeStep(SmallestRaster), step - RoughSteps);
    return Make(glyph, outlineStep > 0 ? roughStep : step, outlineStep);
}

std::uint64_t Fonts::Key(const Glyph& glyph, int step, int outlineStep) {
    return std::uint64_t{glyph.character} << 24 | glyph.face << 16 | step << 8 | outlineStep;
}

const GlyphPicture& Fonts::Make(const Glyph& glyph, int step, int outlineStep) {
    const auto [known, added] = _pictures.try_emplace(Key(glyph, step, outlineStep));
    if (!added) return known->second;

    const auto start = std::chrono::steady_clock::now();
    const double started = FrameProfile::ThreadMilliseconds();
    const ScopeExit spend([start, started] {
        SpriteLibrary::Get().Spend(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
        FrameProfile::CountGlyph(started);
    });
    const float size = std::round(SizeOfStep(step));
    const float radius = outlineStep / OutlineSteps * size;
    Ink ink = Crop(_faces[glyph.face]->Render(glyph.character, static_cast<int>(size)),
                   static_cast<int>(std::ceil(radius)) + 1);
    if (ink.bitmap.pixels.empty()) return known->second;
    if (radius > 0) ink.bitmap = Grow(ink.bitmap, radius);
    const Vec2 corner{-ink.pen.x, ink.pen.y - ink.bitmap.height};
    return known->second = {Atlas::Get().Add(ink.bitmap),
                            {corner / size, (corner + Vec2(ink.bitmap.width, ink.bitmap.height)) / size}};
}

}  // namespace Orvane
