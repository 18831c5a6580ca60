#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace Orvane {

/// What a Sprite stands for.
struct SpriteArt {
    struct Raster {
        int step;
        bool grey;
        AtlasRegion region;
    };

    std::string name;
    std::string group;
    std::string file;
    bool loaded = false;
    Vec2 size;
    Insets border;
    float perUnit = 10;
    /// The longest side, in pixels, that a soft picture is ever rasterised at; filtering stretches it without loss.
    float largest = Atlas::LargestPicture;
    /// The file without its opening tag, and the attributes of that which do not concern its size.
    std::string body;
    std::string rootAttributes;
    std::vector<Raster> rasters;
    int atlasGeneration = 0;
};

/// Knows every sprite, and rasterises them. The engine's own; game code uses Sprite.
class SpriteLibrary {
public:
    /// The disc is this much smaller than its sprite, so that even a hairline drawn with it has a smooth edge.
    static constexpr float DiscMargin = 1.5f;

    SpriteLibrary();
    static SpriteLibrary& Get();

    Sprite Find(std::string_view name);
    std::vector<Sprite> InGroup(std::string_view group);
    /// A white disc, for lines, trails and particles.
    Sprite Disc() { return Sprite(&_disc); }

    /// A malformed file is logged as a fault, once, and has no size.
    static const SpriteArt& Loaded(Sprite sprite);
    /// The sprite at `scale` pixels to a canvas unit.
    static Bitmap Rasterise(Sprite sprite, float scale);
    /// The sprite in the atlas, sharp enough for `scale`. Once the frame's budget is spent, it may be a raster of
    /// another size, or a rough one, until a later frame has the time to make the right one.
    static AtlasRegion Region(Sprite sprite, float scale, bool grey);
    /// How long one frame may spend rasterising; without a budget, every picture is made at once.
    void SetFrameBudget(std::optional<float> seconds) { _frameBudget = seconds; }
    /// Other rasterising, such as glyphs', takes from the same budget: the art after it may then be drawn rough.
    void Spend(float seconds);
    /// Whether this frame's budget is spent; never without a budget.
    bool IsOverBudget();
    /// From here until FinishFrame, the small pictures that Region makes are rasterised by workers side by side, while
    /// the frame goes on with their places in the atlas.
    void BeginFrame();
    /// Waits for the pictures of the frame and paints them into their places, before anything draws from the atlas.
    void FinishFrame();

private:
    /// A picture and what it took a worker.
    struct Rendered {
        Bitmap picture;
        float seconds;
    };
    struct Painting {
        AtlasRegion region;
        int generation;
        std::future<Rendered> rendered;
    };

    /// Takes the pictures that workers have finished into the atlas.
    void CollectFinished();
    AtlasRegion Make(const SpriteArt& art, float scale, bool grey);
    std::map<std::string, SpriteArt, std::less<>> _sprites;
    SpriteArt _disc;
    std::optional<float> _frameBudget;
    std::map<std::tuple<SpriteArt*, int, bool>, std::future<Bitmap>> _pending;
    std::int64_t _budgetFrame = -1;
    float _spent = 0;
    bool _inFrame = false;
    std::vector<Painting> _painting;
    /// What one small picture takes a worker, as measured of the last frames.
    float _pictureSeconds = 0.0003f;
};

}  // namespace Orvane
