/*
 * Fits canvas nodes to the camera's view and adjusts the DrawState that DrawList hands down the
 * tree. Fit runs again in LateUpdate, so a changed parent or scale is picked up without a signal.
 * CanvasGroup multiplies alpha in, so groups of 0.5 inside each other give 0.25.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"

namespace Orvane {

ORVANE_COMPONENT(Canvas, Visual, _referenceSize)
ORVANE_COMPONENT(CanvasGroup, Visual, alpha, interactable, blocksRaycasts)

void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    Fit();
}

float Canvas::PixelsPerUnit() const {
    const Vec2 screen = Screen::Size();
    // The smaller ratio wins: for 1080x1920 on a 1080x2400 screen, min(1, 1.25) gives 1, and Fit
    // makes the canvas 1080x2400 units.
    return std::min(screen.x / _referenceSize.x, screen.y / _referenceSize.y);
}

void Canvas::Govern(DrawState& state) const {
    if (!state.underCanvas) {
        state.underCanvas = true;
        state.layer = SortingLayer::UI;
        state.order = 0;
    }
    if (!sortingLayer && !sortingOrder) return;
    state.layer = sortingLayer.value_or(state.layer);
    state.order = sortingOrder.value_or(state.order);
    state.clip = Camera::View();
}

void Canvas::OnCreate() {
    Camera::OnChanged().Connect(this, &Canvas::Fit);
    Screen::OnResized().Connect(this, &Canvas::Fit);
    Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    if (parent && parent->FindInParents<Canvas>()) {
        const bool sizeless = node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2{};
        // The exchange comes first, so a former root drops its flag and its old size once it is
        // nested.
        if (std::exchange(_coversView, false) || sizeless) {
            node.SetAnchors({0, 0}, {1, 1});
            node.SetMargins({});
            node.SetScale(1);
        }
        return;
    }

    _coversView = true;
    const Rect view = Camera::View();
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    const float parentScale = parent ? parent->WorldTransform().yAxis.Length() : 1;
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetPivot({0.5f, 0.5f});
    node.SetSizeDelta(size);
    // Dividing by the parent's scale cancels it out; under a parent flattened to 0 the old scale
    // stays.
    if (parentScale > 0) node.SetScale(view.Height() / size.y / parentScale);
    node.SetWorldPosition(view.Center());
}

void CanvasGroup::Govern(DrawState& state) const {
    state.alpha *= Clamp01(alpha);
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
}

}  // namespace Orvane
