#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Orvane {

/// A sprite on the board, at its world size round the node's position. If the node has a size, the sprite fills that
/// rectangle instead, nine-sliced if it has a border.
class SpriteRenderer : public Graphic {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    void Draw(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;
};

}  // namespace Orvane
