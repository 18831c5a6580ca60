#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Orvane {

/// A quarter turn to the left.
constexpr Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

/// A number that changes evenly across the plane.
struct Slope {
    Vec2 direction;
    float offset = 0;

    /// The one that is 0 at `from` and 1 at `to`.
    static Slope Between(Vec2 from, Vec2 to);
    float At(Vec2 point) const { return Dot(point, direction) + offset; }
};

/// What a Visual draws with. It applies the clip and the alpha of the place in the scene, and batches the triangles.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// How rectangles and sprites are laid down.
    struct Brush {
        /// Only what lies where both are at least 0 is drawn.
        std::array<Slope, 2> cuts;
        /// The colour is multiplied by a blend from `from` to `to`.
        Slope blend;
        Color from, to;
    };

    /// Draws into `frame`, which shows the world rectangle `view`.
    Painter(Frame& frame, const Rect& view);

    /// Starts on a new visual, in its node's space, without brush and not additive.
    void Begin(const DrawState& state);
    const DrawState& State() const { return *_state; }
    /// Sets the space of the coordinates that follow, by where it lies in the world.
    void SetSpace(const Affine& toWorld) { _toPixels = _worldToPixels * toWorld; }
    /// Screen pixels to one unit along each axis of that space.
    Vec2 PixelsPerUnit() const { return {_toPixels.xAxis.Length(), _toPixels.yAxis.Length()}; }
    bool IsVisible(const Rect& rect) const;

    bool additive = false;
    std::optional<Brush> brush;

    void FillRect(const Rect& rect, Color color);
    void DrawRegion(const AtlasRegion& region, const Rect& rect, Color color);
    /// Without a sprite, a plain rectangle.
    void DrawSprite(Sprite sprite, const Rect& rect, Color color);
    /// The same, but the sprite's border is drawn at `borderScale` rather than stretched.
    void DrawSliced(Sprite sprite, const Rect& rect, Color color, float borderScale);
    /// The sprite at `width` round a point; without a sprite, a disc.
    void DrawDot(Sprite sprite, Vec2 center, float width, Color color);
    /// Shows what the named copy of the frame has in `rect`, if that copy has been taken.
    void DrawFrameCopy(const std::string& name, const Rect& rect, Color color);

    /// Begins a band with smooth edges that is at most `width` wide.
    void BeginRibbon(float width);
    /// Carries it on to a point. `across` is a unit vector to the left of its course; a `cap` of -1 or 1 rounds it off
    /// half a width behind or ahead.
    void ExtendRibbon(Vec2 point, Vec2 across, float width, Color color, int cap = 0);

private:
    void Quad(Batch::Kind kind, int texture, const std::array<Corner, 4>& corners);
    Batch& BatchFor(Batch::Kind kind, int texture);
    void AddVertex(Batch& batch, const Corner& corner);
    void AddTriangle(Batch& batch, int a, int b, int c);

    Frame& _frame;
    Affine _worldToPixels;
    Affine _toPixels;
    const DrawState* _state = nullptr;
    Rect _worldClip;
    PixelRect _clip;
    AtlasRegion _ribbon;
    bool _ribbonBegun = false;
};

}  // namespace Orvane
