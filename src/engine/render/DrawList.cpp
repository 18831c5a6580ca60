/*
 * Flattens the active nodes into items, then orders them by packed integer keys. Walk goes depth
 * first and works on a copy of the parent's state, so what a visual changes reaches its own
 * subtree but not its siblings. Collect reuses its vectors, so the next call overwrites the span
 * it returned before.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace Orvane {
namespace {

// A sort key is layer, order and place in the hierarchy, from the highest bits down.
constexpr int IndexBits = 24;
constexpr int OrderBits = 32;

std::uint64_t SortKey(const DrawItem& item, std::size_t index) {
    // Subtracting INT32_MIN keeps signed order in unsigned bits: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    const auto order = static_cast<std::uint64_t>(std::int64_t{item.order} - INT32_MIN);
    return (static_cast<std::uint64_t>(item.layer) << OrderBits | order) << IndexBits | index;
}

void TakeSorting(DrawState& state, const Visual& visual) {
    // Under a canvas a visual's own sorting is ignored here; Canvas::Govern has already applied
    // the canvas's.
    if (state.underCanvas) return;
    state.layer = visual.sortingLayer.value_or(state.layer);
    state.order = visual.sortingOrder.value_or(state.order);
}

}  // namespace

bool DrawItem::Contains(Vec2 worldPoint) const {
    const Affine& transform = placement.transform;
    // A transform flattened to a line or point has no inverse, so it counts as not hit.
    if (!clip.Contains(worldPoint) || Cross(transform.xAxis, transform.yAxis) == 0) return false;
    return placement.rect.Contains(transform.Inverse().Point(worldPoint));
}

std::span<const DrawItem> DrawList::Collect(Purpose purpose) {
    _purpose = purpose;
    _found.clear();
    const DrawState top{.clip = Camera::View()};
    for (const auto& root : Scenes::Roots())
        if (root->IsActive()) Walk(*root, top);

    _keys.clear();
    for (const DrawItem& item : _found) _keys.push_back(SortKey(item, _keys.size()));
    if (std::ranges::is_sorted(_keys)) return _found;

    std::ranges::sort(_keys);
    _sorted.clear();
    for (const std::uint64_t key : _keys) _sorted.push_back(_found[key & ((1 << IndexBits) - 1)]);
    return _sorted;
}

void DrawList::Walk(const Node& node, const DrawState& parent) {
    const bool drawing = _purpose == Purpose::Drawing;
    DrawState state = parent;
    state.placement = node.PlaceIn(parent.placement);
    if (drawing) state.placement.transform.origin += node.DrawOffset();

    const std::size_t first = _found.size();
    for (const auto& component : node.Components()) {
        Visual* visual = component->IsEnabled() ? AsVisual(*component) : nullptr;
        if (!visual) continue;
        visual->Govern(state);
        if (drawing) visual->Decorate(state);
        _found.emplace_back().visual = visual;
    }
    // Returning here drops the node's items and skips its children, whatever alpha they have
    // themselves.
    if (drawing && state.alpha <= 0) return _found.resize(first);

    // The node's first visual sorts the node and its subtree; the others may each depart from that.
    if (first < _found.size()) TakeSorting(state, *_found[first].visual);
    // The state is copied only now, so each item on the node gets what all its visuals did to it.
    for (DrawItem& item : std::span(_found).subspan(first)) {
        static_cast<DrawState&>(item) = state;
        TakeSorting(item, *item.visual);
    }

    for (const auto& child : node.ChildView())
        if (child->IsActive()) Walk(*child, state);
}

Visual* DrawList::AsVisual(Component& component) {
    const std::type_info* type = &typeid(component);
    auto known = std::ranges::lower_bound(_types, type, std::less(), &decltype(_types)::value_type::first);
    if (known == _types.end() || known->first != type)
        known = _types.emplace(known, type, dynamic_cast<Visual*>(&component) != nullptr);
    // The cached answer holds for the exact dynamic type, so this static_cast relies on a
    // dynamic_cast that succeeded for that type.
    return known->second ? static_cast<Visual*>(&component) : nullptr;
}

}  // namespace Orvane
