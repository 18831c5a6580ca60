/*
 * Layout controllers that fit a node to the uncovered screen, through its anchors, or to its
 * parent, through its scale.
 */
#include "engine/ui/Fitters.h"

#include "engine/core/Global.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"

namespace Orvane {
namespace {

struct CoveredEdges {
    Insets pixels;
};

}  // namespace

ORVANE_REGISTER(SafeArea)
ORVANE_COMPONENT(FitToParent, LayoutController, gap, maxScale, cover)

Insets SafeArea::ScreenInsets() {
    return Global<CoveredEdges>().pixels;
}

void SafeArea::SetScreenInsets(Insets insets) {
    Global<CoveredEdges>().pixels = insets;
}

void SafeArea::Arrange(Axis) {
    const Insets covered = ScreenInsets();
    const Vec2 screen = Screen::Size();
    // Anchors are fractions of the screen: 50 covered pixels on the left of 1000 give 0.05.
    GetNode().SetAnchors({covered.left / screen.x, covered.bottom / screen.y},
                         {1 - covered.right / screen.x, 1 - covered.top / screen.y});
}

void FitToParent::Arrange(Axis axis) {
    Node& node = GetNode();
    const Vec2 size = node.Size();
    // The scale needs both dimensions, so only the pass for y acts. Empty sizes would divide by
    // zero.
    if (axis != &Vec2::y || !node.Parent() || size.x <= 0 || size.y <= 0) return;
    const Vec2 room = node.Parent()->Size() - gap * 2;
    const Vec2 ratio{room.x / size.x, room.y / size.y};
    // A 400 by 400 node in a room of 300 by 200 has ratios 0.75 and 0.5: it fits at 0.5 and covers
    // at 0.75. The lower bound of 0 matters when the gaps exceed the parent.
    node.SetScale(cover ? std::max(ratio.x, ratio.y) : std::clamp(std::min(ratio.x, ratio.y), 0.f, maxScale));
}

}  // namespace Orvane
