/*
 * Sizes and places nodes, either for all enabled controllers once a frame or for one subtree at
 * once through Rebuild. Both ways end in Settle, which takes one axis at a time, measures from the
 * deepest controller up and then arranges from the top down, so that a fitted child has its size
 * before its parent's group reads it. Controllers enter the shared LayoutPass when they are
 * enabled, and its next run drops those no longer in play. Groups choose children with Items, sum
 * them up in PreferredSize and write the result through Place.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

// As member pointers these let `value.*axis` pick x or y, so one body serves both directions.
constexpr Axis X = &Vec2::x;
constexpr Axis Y = &Vec2::y;

/// `controllers` lists parents before their children.
void Settle(const std::vector<LayoutController*>& controllers) {
    for (const Axis axis : {X, Y}) {
        for (LayoutController* controller : std::views::reverse(controllers)) controller->Measure(axis);
        for (LayoutController* controller : controllers) controller->Arrange(axis);
    }
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

/// Settles the controllers that are in play. There are few, so that is cheaper than watching every node for changes.
struct LayoutPass : Object {
    LayoutPass() { FrameLoop::On(Phase::Layout).Connect(this, &LayoutPass::Run); }

    void Run() {
        // Must come first: the steps below dereference each handle. A controller dropped here
        // comes back through OnEnable.
        std::erase_if(inPlay, [](const auto& controller) { return !controller || !controller->IsActiveAndEnabled(); });
        // By depth, and within one depth in the order of arrival.
        keys.clear();
        for (std::size_t i = 0; i < inPlay.size(); ++i) keys.emplace_back(DepthOf(inPlay[i]->GetNode()), i);
        std::ranges::sort(keys);

        ordered.clear();
        for (const auto& [depth, index] : keys) ordered.push_back(inPlay[index].Get());
        Settle(ordered);
    }

    std::vector<Handle<LayoutController>> inPlay;
    // Kept between frames for their memory.
    std::vector<std::pair<int, std::size_t>> keys;
    std::vector<LayoutController*> ordered;
};

// Between pinned anchors the delta is the size itself. Between spread ones it is added to the span
// of the anchors, so only the difference is applied: with a span of 300 and a delta of -20 the
// size is 280, and a wanted 200 turns the delta into -100.
void Resize(Node& node, Axis axis, float length) {
    Vec2 delta = node.SizeDelta();
    const bool pinned = node.AnchorMin().*axis == node.AnchorMax().*axis;
    delta.*axis = pinned ? length : delta.*axis + length - node.Size().*axis;
    node.SetSizeDelta(delta);
}

bool FillsAlong(const Node& node, Axis axis) {
    return node.AnchorMin().*axis != node.AnchorMax().*axis;
}

// Four items 10 apart have gaps of 30. The test also keeps an unsigned count of 0 from wrapping
// round.
float Gaps(std::size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

ORVANE_COMPONENT(LayoutGroup, LayoutController, padding, align)
ORVANE_COMPONENT(LinearLayout, LayoutGroup, spacing, stretch, expand, reverse)
ORVANE_REGISTER(VerticalLayout)
ORVANE_REGISTER(HorizontalLayout)
ORVANE_COMPONENT(GridLayout, LayoutGroup, cellSize, spacing, columns, rows)
ORVANE_COMPONENT(LayoutElement, Component, ignore, flex)
ORVANE_COMPONENT(ContentFitter, LayoutController, fit, extra, minSize, maxSize, _source)

void Layout::Rebuild(Node& root) {
    // Settle needs parents first, so this relies on the order in which the search returns them.
    // Only IsEnabled is asked here, whereas the frame pass also wants the controller active.
    auto controllers = root.FindAllInChildren<LayoutController>();
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->IsEnabled(); });
    Settle(controllers);
}

void LayoutController::OnEnable() {
    auto& inPlay = Global<LayoutPass>().inPlay;
    // One switched off and on between two passes is still listed; a second entry would make it run
    // twice.
    if (std::ranges::find(inPlay, this, &Handle<LayoutController>::Get) == inPlay.end()) inPlay.emplace_back(this);
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](const Node* item) {
        if (!item->IsActive()) return true;
        const auto* element = item->TryGet<LayoutElement>();
        return element && element->ignore;
    });
    return items;
}

float LayoutGroup::Padding(Axis axis) const {
    return axis == X ? padding.left + padding.right : padding.top + padding.bottom;
}

// Spare room is split by the alignment: 200 wide with padding of 10 on both sides and a run of 100
// leaves 80, so a fraction of 0.5 starts at 50. A run that is too long makes the spare negative
// and sticks out by the same split. The vertical fraction counts from the bottom, hence the 1
// minus.
float LayoutGroup::Start(Axis axis, float length) const {
    const float spare = GetNode().Size().*axis - Padding(axis) - length;
    return axis == X ? padding.left + spare * align.fraction.x : padding.top + spare * (1 - align.fraction.y);
}

void LayoutGroup::Place(std::size_t index, Node& item, Axis axis, float offset, float length) {
    Vec2 min = item.AnchorMin();
    Vec2 max = item.AnchorMax();
    // Pins this axis to the left or top edge before Resize, which then takes the length as it is.
    // The other axis keeps its anchors.
    min.*axis = max.*axis = axis == X ? 0 : 1;
    item.SetAnchors(min, max);
    Resize(item, axis, length);

    if (index >= _placed.size()) _placed.resize(index + 1);
    Placed& placed = _placed[index];
    // A slot that held another node is emptied, and an empty place equals no number, so the
    // newcomer's position is certain to be written.
    if (placed.node != &item) placed = {item, {}, {}};
    const float pivot = item.Pivot().*axis;
    // The position is that of the pivot, and y grows upward. With offset 50, length 40 and pivot
    // 0.5, x becomes 70 and y becomes -70.
    const float place = axis == X ? offset + length * pivot : -offset - length * (1 - pivot);
    // Compares with the place last given, not with the node's present position, which an animation
    // may have moved. The size above is set on each call regardless.
    if (std::exchange(axis == X ? placed.x : placed.y, place) == place) return;
    Vec2 position = item.AnchoredPosition();
    position.*axis = place;
    item.SetAnchoredPosition(position);
}

// Along the line, flexible children add their gaps but not their length, which is only shared out
// later. Across it the broadest child counts, without those that fill this node, since their size
// follows from the very size being asked for.
float LinearLayout::PreferredSize(Axis axis) const {
    const std::vector<Node*> items = Items();
    float size = axis == _along ? Gaps(items.size(), spacing) : 0;
    for (const Node* item : items) {
        if (axis == _along) {
            if (FlexOf(*item) == 0) size += item->Size().*axis;
        } else if (!FillsAlong(*item, axis)) {
            size = std::max(size, item->Size().*axis);
        }
    }
    return size + Padding(axis);
}

void LinearLayout::Arrange(Axis axis) {
    std::vector<Node*> items = Items();
    if (reverse) std::ranges::reverse(items);
    axis == _along ? ArrangeAlong(items) : ArrangeAcross(items, axis);
}

float LinearLayout::FlexOf(const Node& item) const {
    // An element on the child decides even when its flex is 0, so it can exempt the child from
    // `expand`.
    if (const auto* element = item.TryGet<LayoutElement>()) return element->flex;
    return expand ? 1 : 0;
}

void LinearLayout::ArrangeAlong(const std::vector<Node*>& items) {
    float flex = 0;
    for (const Node* item : items) flex += FlexOf(*item);
    // This already holds gaps and padding. In a line of 400 with padding 10 at both ends, spacing
    // 10, one child of 100 and two with flex 1 and 3, it is 140; the other 260 is split into 65
    // and 195. With nothing flexible, `shared` is 0 and Start aligns the run instead.
    const float fixed = PreferredSize(_along);
    const float shared = flex > 0 ? std::max(GetNode().Size().*_along - fixed, 0.f) : 0;

    float offset = Start(_along, fixed + shared - Padding(_along));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float share = FlexOf(*items[i]);
        const float length = share > 0 ? shared * share / flex : items[i]->Size().*_along;
        Place(i, *items[i], _along, offset, length);
        offset += length + spacing;
    }
}

void LinearLayout::ArrangeAcross(const std::vector<Node*>& items, Axis axis) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A child that spans the line by its own anchors is left alone, as Place would pin it.
        if (!stretch && FillsAlong(*items[i], axis)) continue;
        const float breadth = stretch ? GetNode().Size().*axis - Padding(axis) : items[i]->Size().*axis;
        Place(i, *items[i], axis, Start(axis, breadth), breadth);
    }
}

// Seven items at three per row give 3 cells across and, rounded up, 3 rows. When the columns
// follow from the room, the height is right only after the node's width has settled.
float GridLayout::PreferredSize(Axis axis) const {
    const int count = static_cast<int>(Items().size());
    const int perRow = ColumnsFor(count);
    return Padding(axis) + Span(axis, axis == X ? std::min(perRow, count) : (count + perRow - 1) / perRow);
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnsFor(count);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Across, the run is that of the item's own row: the seventh of seven items at three per
        // row is alone, in a run of 1. Down, all the rows form one run.
        const int run = axis == X ? std::min(perRow, count - row * perRow) : (count + perRow - 1) / perRow;
        const auto step = static_cast<float>(axis == X ? i % perRow : row);
        Place(i, *items[i], axis, Start(axis, Span(axis, run)) + step * (cellSize + spacing).*axis, cellSize.*axis);
    }
}

int GridLayout::ColumnsFor(int count) const {
    // Rows win over columns: seven items in two rows need (7 + 1) / 2 = 4 columns.
    if (rows > 0) return std::max((count + rows - 1) / rows, 1);
    if (columns > 0) return columns;
    constexpr float Tolerance = 0.01f;
    // A row has one gap fewer than cells, so one spacing is added before dividing: 320 of room
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The tolerance keeps an exact fit from
    // rounding down to one cell less. The result is at least 1, because callers divide by it.
    const float room = GetNode().Size().x - Padding(X) + spacing.x + Tolerance;
    return std::max(static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.f)), 1);
}

float GridLayout::Span(Axis axis, int cells) const {
    return static_cast<float>(cells) * cellSize.*axis + Gaps(cells, spacing.*axis);
}

void ContentFitter::Measure(Axis axis) {
    if (fit == (axis == X ? ContentFit::height : ContentFit::width)) return;
    const Node& source = _source ? *_source : GetNode();
    float length = 0;
    if (const auto* group = source.TryGet<LayoutGroup>()) {
        length = group->PreferredSize(axis);
    } else if (auto* text = source.TryGet<Text>()) {
        length = axis == X ? text->PreferredWidth() : text->PreferredHeight();
    } else if (_source) {
        // Read only from a separate source. Taking this node's own size would add `extra` to it
        // again on each pass, so without a source, group or text the length starts from 0.
        length = source.Size().*axis;
    }
    length = std::max(length + extra.*axis, minSize.*axis);
    // The upper bound comes last and so beats the lower: content of 80 with 20 extra and a minimum
    // of 120 becomes 120, but 110 if that is the maximum.
    Resize(GetNode(), axis, maxSize.*axis > 0 ? std::min(length, maxSize.*axis) : length);
}

}  // namespace Orvane
