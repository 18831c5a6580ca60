#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Orvane {

/// From where an image is filled: from one side, or round from twelve o'clock.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
ORVANE_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

/// A sprite that fills its node's rectangle, nine-sliced if it has a border; without a sprite, a plain rectangle. A
/// node that is created without any size takes the sprite's.
class Image : public Graphic {
public:
    Image() { raycastTarget = true; }

    Sprite sprite;
    /// Fits the whole sprite into the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// How large the border of a nine-sliced sprite is drawn.
    float borderScale = 1;
    /// How much is shown, from 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Left;
    /// The name of a copy of the frame (see FramePasses): shows what that holds at this place instead of a sprite.
    std::string screenTexture;

    Vec2 PreferredSize() const { return sprite.Size(); }
    void SetNativeSize();

    void Draw(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace Orvane
