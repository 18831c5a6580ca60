#include "engine/render/SpriteLibrary.h"

#include <chrono>
#include <future>
#include <optional>

#include <SDL_image.h>

#include "engine/core/Assets.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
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
/// A rough raster, for a frame that has no time left, has a quarter of the side and a sixteenth of the work.
constexpr int RoughSteps = 4;
/// Pictures of more pixels than this take several milliseconds to rasterise.
constexpr float LargePixels = 256 * 256;

void Parse(SpriteArt& art, const std::string& text) {
    const XmlElement root = XmlElement::ParseRoot(text, art.file);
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

/// The picture's width and height in pixels at `scale` pixels to a canvas unit.
std::pair<int, int> PixelSize(const SpriteArt& art, float scale) {
    if (art.body.empty()) return {1, 1};
    // Stretched to whole pixels: a last row that is only partly covered would show as a seam.
    const Vec2 size = art.size * std::min(scale, art.largest / std::max(art.size.x, art.size.y));
    return {static_cast<int>(std::max(1L, std::lround(size.x))), static_cast<int>(std::max(1L, std::lround(size.y)))};
}

/// The picture at `scale` pixels to a canvas unit, as a file of its own; empty when the art is malformed.
std::string SizedSvg(const SpriteArt& art, float scale) {
    if (art.body.empty()) return {};
    const auto [width, height] = PixelSize(art, scale);
    return fmt::format(R"(<svg width="{}" height="{}"{} preserveAspectRatio="none">{})", width, height,
                       art.rootAttributes, art.body);
}

/// Safe on any thread.
Bitmap Render(const std::string& file, const std::string& svg, bool grey = false) {
    if (svg.empty()) return Bitmap(1, 1);
    const Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), true, "SVG"));
    if (!surface) {
        Log::Fault(fmt::format("{}: {}", file, SDL_GetError()));
        return Bitmap(1, 1);
    }
    Bitmap picture = ToBitmap(*surface);
    if (grey)
        for (Pixel& pixel : picture.pixels) pixel = pixel.Grey();
    return picture;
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
    return Render(art.file, SizedSvg(art, scale));
}

AtlasRegion SpriteLibrary::Region(Sprite sprite, float scale, bool grey) {
    SpriteArt& art = *sprite._art;
    Atlas& atlas = Atlas::Get();
    if (std::exchange(art.atlasGeneration, atlas.Generation()) != atlas.Generation()) art.rasters.clear();

    const float side = std::max({Loaded(sprite).size.x, art.size.y, 1.f});
    const float wanted = scale * side < SmallSide ? scale * SmallOversampling : scale;
    const int step = SizeStep(std::min(wanted, art.largest / side));
    // First, since it may add the rasters that workers have finished.
    SpriteLibrary& library = Get();
    const bool rushed = library.IsOverBudget();
    // A copy: adding a raster below may move the others.
    std::optional<SpriteArt::Raster> nearest;
    bool uploading = false;
    for (const auto& raster : art.rasters) {
        // Anything rougher than a rough raster would show.
        if (raster.grey != grey || raster.step < step - RoughSteps) continue;
        if (!atlas.IsOnDevice(raster.region)) {
            uploading |= raster.step == step;
            continue;
        }
        if (raster.step == step) return raster.region;
        const int off = std::abs(raster.step - step), nearestOff = nearest ? std::abs(nearest->step - step) : 0;
        if (!nearest || off < nearestOff || (off == nearestOff && raster.step > step)) nearest = raster;
    }
    const float wantedSide = side * std::min(SizeOfStep(step), art.largest / side);
    // Within a budget, a large picture is made on a worker, and drawn rough or at another size until it is ready.
    // It reaches the device over a few frames, in slices.
    if (library._frameBudget && wantedSide * wantedSide > LargePixels) {
        if (!uploading) {
            auto& pending = library._pending[{&art, step, grey}];
            if (!pending.valid())
                pending = std::async(std::launch::async, [file = art.file, svg = SizedSvg(art, SizeOfStep(step)),
                                                          grey] { return Render(file, svg, grey); });
            if (pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                art.rasters.push_back({step, grey, atlas.Add(pending.get(), true)});
                library._pending.erase({&art, step, grey});
                if (atlas.IsOnDevice(art.rasters.back().region)) return art.rasters.back().region;
            }
        }
        if (nearest) return nearest->region;
    } else if (rushed && nearest) {
        return nearest->region;
    }

    const bool large = library._frameBudget && wantedSide * wantedSide > LargePixels;
    const int made = rushed || large ? step - RoughSteps : step;
    art.rasters.push_back({made, grey, library.Make(art, SizeOfStep(made), grey)});
    return art.rasters.back().region;
}

AtlasRegion SpriteLibrary::Make(const SpriteArt& art, float scale, bool grey) {
    const auto start = std::chrono::steady_clock::now();
    const double started = FrameProfile::ThreadMilliseconds();
    Atlas& atlas = Atlas::Get();
    AtlasRegion region;
    if (_inFrame) {
        // Against the budget counts this picture's share of the wait at the frame's end.
        const auto [width, height] = PixelSize(art, scale);
        region = atlas.Reserve(width, height);
        _painting.push_back(
            {region, atlas.Generation(), Workers::Get().Run([file = art.file, svg = SizedSvg(art, scale), grey] {
                 const auto begun = std::chrono::steady_clock::now();
                 Bitmap picture = Render(file, svg, grey);
                 return Rendered{std::move(picture),
                                 std::chrono::duration<float>(std::chrono::steady_clock::now() - begun).count()};
             })});
        _spent += _pictureSeconds / static_cast<float>(Workers::Get().Count());
    } else {
        region = atlas.Add(Render(art.file, SizedSvg(art, scale), grey));
    }
    _spent += std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    FrameProfile::CountPicture(started);
    return region;
}

void SpriteLibrary::BeginFrame() {
    _inFrame = true;
}

void SpriteLibrary::FinishFrame() {
    _inFrame = false;
    if (_painting.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    Atlas& atlas = Atlas::Get();
    for (Painting& painting : _painting) {
        const Rendered rendered = painting.rendered.get();
        if (painting.generation == atlas.Generation()) atlas.Fill(painting.region, rendered.picture);
        _pictureSeconds = _pictureSeconds * 0.9f + rendered.seconds * 0.1f;
    }
    _painting.clear();
    FrameProfile::NoteStep("waiting for pictures",
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void SpriteLibrary::Spend(float seconds) {
    IsOverBudget();
    _spent += seconds;
}

bool SpriteLibrary::IsOverBudget() {
    if (std::exchange(_budgetFrame, Time::Frame()) != Time::Frame()) {
        _spent = 0;
        CollectFinished();
    }
    return _frameBudget && _spent >= *_frameBudget;
}

void SpriteLibrary::CollectFinished() {
    // Sizes that an animation has passed by are kept too, rather than held here for ever.
    for (auto pending = _pending.begin(); pending != _pending.end();) {
        if (pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++pending;
            continue;
        }
        auto& [art, step, grey] = pending->first;
        Bitmap picture = pending->second.get();
        if (art->atlasGeneration == Atlas::Get().Generation())
            art->rasters.push_back({step, grey, Atlas::Get().Add(picture, true)});
        pending = _pending.erase(pending);
    }
}

}  // namespace Orvane
