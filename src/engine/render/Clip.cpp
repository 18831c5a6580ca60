/*
 * Intersects the inherited clip with the world bounds of the node's inset rectangle, so a nested
 * clip cannot widen it.
 */
#include "engine/render/Clip.h"

#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(Clip, Visual, inset)

void Clip::Govern(DrawState& state) const {
    const Rect& rect = state.placement.rect;
    const Rect inner{rect.min + Vec2{inset.left, inset.bottom}, rect.max - Vec2{inset.right, inset.top}};
    state.clip = state.clip.Intersection(state.placement.transform.Bounds(inner));
}

}  // namespace Orvane
