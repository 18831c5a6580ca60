/*
 * Draws a sprite, mirrored if asked: centred on the node at world size when the rectangle has no
 * size, or else sliced to fill it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(SpriteRenderer, Graphic, sprite, flipX, flipY)

void SpriteRenderer::Draw(Painter& painter, const Rect& rect) const {
    const Vec2 size = sprite.WorldSize();
    if (color.a <= 0 || size == Vec2{}) return;
    painter.additive = additive;
    if (flipX || flipY)
        painter.SetSpace(painter.State().placement.transform *
                         Affine{{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}});
    if (rect.Size() == Vec2{}) return painter.DrawSprite(sprite, {-size / 2, size / 2}, color);
    // The last argument is how many world units one unit of the sprite's own size takes.
    painter.DrawSliced(sprite, rect, color, size.x / sprite.Size().x);
}

}  // namespace Orvane
