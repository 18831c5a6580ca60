#pragma once

#include <cstdint>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/render/Visual.h"

namespace Orvane {

/// One enabled Visual on an active node, with the state that holds there.
struct DrawItem : DrawState {
    Visual* visual = nullptr;

    /// Whether a world point lies in the node's rectangle and is not clipped away.
    bool Contains(Vec2 worldPoint) const;
    /// The part of the node's world rectangle that is on the screen and not clipped away.
    Rect VisibleRect() const { return placement.transform.Bounds(placement.rect).Intersection(clip); }
};

/// The scene flattened into the order in which it is drawn: by sorting layer, then order, then hierarchy. Keep one and
/// collect again and again, and it stops allocating.
class DrawList {
public:
    enum class Purpose {
        /// Where things are, whatever their alpha.
        HitTest,
        /// How they look: with draw offsets and decorations, and without what is fully transparent.
        Drawing,
    };

    /// Back to front. The items are good until the scene changes.
    std::span<const DrawItem> Collect(Purpose purpose = Purpose::HitTest);

private:
    void Walk(const Node& node, const DrawState& parent);
    Visual* AsVisual(Component& component);

    Purpose _purpose = Purpose::HitTest;
    std::vector<DrawItem> _found, _sorted;
    std::vector<std::uint64_t> _keys;
    /// Remembers which types are visuals: a cast for every component of a thousand balls would cost more than the walk.
    std::vector<std::pair<const std::type_info*, bool>> _types;
};

}  // namespace Orvane
