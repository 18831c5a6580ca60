#pragma once

#include <optional>
#include <vector>

#include "engine/render/Visual.h"

namespace Orvane {

/// A ribbon along the way that its node has just come. It starts afresh whenever it is enabled.
class TrailRenderer : public Graphic {
public:
    /// How many seconds of the way it shows.
    float time = 0.15f;
    /// At the node and at the tail; in world units, or in canvas units under a canvas.
    float width = 1;
    float endWidth = 0;
    /// The colour at the tail; without one it fades out.
    std::optional<Color> endColor;
    bool unscaled = false;

    /// Forgets the way so far: for a node that has been put somewhere else.
    void Clear() { _marks.clear(); }

    void Draw(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Clear(); }

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void LateUpdate() override;
    double Now() const;

    /// Oldest first.
    std::vector<Mark> _marks;
};

}  // namespace Orvane
