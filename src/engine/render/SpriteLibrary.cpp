#include "engine/render/SpriteLibrary.h"

#include <SDL_image.h>

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/render/Surface.h"
#include "engine/scene/FieldValues.h"

namespace Orvane {
namespace {

constexpr std::string_view DiscSvg =
    R"(<svg width="96" height="96"><circle cx="48" cy="48" r="32" fill="#ffffff"/></svg>)";
/// Small pictures are cheap, and stay crisp between pixels when they are rasterised larger than they are drawn.
constexpr float SmallSide = 256;
constexpr float SmallOversampling = 1.3f;

void Parse(SpriteArt& art, const std::string& text) {
    const XmlElement root = XmlElement::Parse(text, art.file);
    if (root.tag != "svg") root.Fail("this is no SVG picture");
    Vec2 size;
    try {
        size = {ParseFieldAs<float>(root.Get("width")), ParseFieldAs<float>(root.Get("height"))};
        if (const auto* border = root.Find("data-border")) ParseField(*border, art.border);
        if (const auto* perUnit = root.Find("data-per-unit")) ParseField(*perUnit, art.perUnit);
        if (const auto* largest = root.Find("data-largest")) ParseField(*largest, art.largest);
    } catch (const std::invalid_argument& error) {
        root.Fail(error.what());
    }
    if (size.x <= 0 || size.y <= 0 || art.perUnit <= 0 || art.largest < 1) root.Fail("its size must be above zero");
    art.largest = std::min(art.largest, static_cast<float>(Atlas::LargestPicture));

    art.size = size;
    art.body = text.substr(text.find('>', text.find("<svg")) + 1);
    if (!root.Find("viewBox")) art.rootAttributes = fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    for (const auto& [name, value] : root.attributes)
        if (name != "width" && name != "height") art.rootAttributes += fmt::format(R"( {}="{}")", name, value);
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    for (const std::string& file : Assets::List("art", ".svg")) {
        const std::filesystem::path path = file;
        const SpriteArt art{.name = path.stem(), .group = path.parent_path().filename(), .file = file};
        const auto [place, added] = _sprites.emplace(art.name, art);
        if (!added) Log::Fault(fmt::format("{} has the same name as {}", file, place->second.file));
    }
    _disc.loaded = true;
    Parse(_disc, std::string(DiscSvg));
}

SpriteLibrary& SpriteLibrary::Get() {
    return Global<SpriteLibrary>();
}

Sprite SpriteLibrary::Find(std::string_view name) {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : Sprite(&found->second);
}

std::vector<Sprite> SpriteLibrary::InGroup(std::string_view group) {
    std::vector<Sprite> sprites;
    for (auto& [name, art] : _sprites)
        if (art.group == group) sprites.push_back(Sprite(&art));
    return sprites;
}

const SpriteArt& SpriteLibrary::Loaded(Sprite sprite) {
    SpriteArt& art = *sprite._art;
    if (!std::exchange(art.loaded, true)) {
        try {
            Parse(art, Assets::Read(art.file));
        } catch (const AssetError& error) {
            Log::Fault(error.what());
        }
    }
    return art;
}

Bitmap SpriteLibrary::Rasterise(Sprite sprite, float scale) {
    const SpriteArt& art = Loaded(sprite);
    if (art.body.empty()) return Bitmap(1, 1);

    // Stretched to whole pixels: a last row that is only partly covered would show as a seam.
    const Vec2 size = art.size * std::min(scale, art.largest / std::max(art.size.x, art.size.y));
    const std::string svg =
        fmt::format(R"(<svg width="{}" height="{}"{} preserveAspectRatio="none">{})", std::max(1L, std::lround(size.x)),
                    std::max(1L, std::lround(size.y)), art.rootAttributes, art.body);
    const Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), true, "SVG"));
    if (surface) return ToBitmap(*surface);
    Log::Fault(fmt::format("{}: {}", art.file, SDL_GetError()));
    return Bitmap(1, 1);
}

AtlasRegion SpriteLibrary::Region(Sprite sprite, float scale, bool grey) {
    SpriteArt& art = *sprite._art;
    Atlas& atlas = Atlas::Get();
    if (std::exchange(art.atlasGeneration, atlas.Generation()) != atlas.Generation()) art.rasters.clear();

    const float side = std::max({Loaded(sprite).size.x, art.size.y, 1.f});
    const float wanted = scale * side < SmallSide ? scale * SmallOversampling : scale;
    const int step = SizeStep(std::min(wanted, art.largest / side));
    for (const auto& raster : art.rasters)
        if (raster.step == step && raster.grey == grey) return raster.region;

    Bitmap picture = Rasterise(sprite, SizeOfStep(step));
    if (grey)
        for (Pixel& pixel : picture.pixels) pixel = pixel.Grey();
    art.rasters.push_back({step, grey, atlas.Add(picture)});
    return art.rasters.back().region;
}

}  // namespace Orvane
