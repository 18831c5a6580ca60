/*
 * Shows a list of any length with a few cell nodes that are handed from item to item. Refresh asks
 * the source for the count, sizes the content for all rows and frees the cells; ShowCellsInView,
 * which also runs in each LateUpdate, gives free cells to the items in view and has the source
 * fill them. Row positions rest on `_cellHeight`, which is known only once MakeCell has run.
 */
#include "engine/ui/RecyclableList.h"

#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(RecyclableList, ScrollView, _cell, _prototype, padding, spacing, columns)

void RecyclableList::SetPrototype(Node& prototype) {
    // The list stays empty until the next Refresh, which makes a first cell from the new
    // prototype.
    for (const Cell& cell : std::exchange(_cells, {}))
        if (cell.node) cell.node->Destroy();
    _prototype = &prototype;
    prototype.SetActive(false);
}

void RecyclableList::ReloadData() {
    JumpTo({});
    Refresh();
}

void RecyclableList::Refresh() {
    _count = _sourceOwner ? _source->GetItemCount() : 0;
    // Made ahead of need, since the height below depends on it.
    if (_count > 0 && _cells.empty()) _cells.push_back({MakeCell()});
    for (Cell& cell : _cells) cell.index = -1;

    // Rounded up: 7 items in 3 columns make 3 rows, which at a height of 50 and spacing 10 take 3
    // * 60 - 10 = 170.
    const int rows = (_count + columns - 1) / columns;
    const float height = rows == 0 ? 0 : static_cast<float>(rows) * RowPitch() - spacing.y;
    Content().SetSizeDelta({0, padding.top + height + padding.bottom});
    if (!IsDragging()) JumpTo(Content().AnchoredPosition());
    ShowCellsInView();
}

void RecyclableList::ScrollToItem(int index) {
    const int row = index / columns;
    // Centres the row: one that starts at 300 and is 50 high, in a view of 300, gives 300 - 125 =
    // 175.
    JumpTo({0, padding.top + static_cast<float>(row) * RowPitch() + (_cellHeight - Content().Parent()->Size().y) / 2});
    ShowCellsInView();
}

Node* RecyclableList::CellOf(int index) const {
    const auto cell = std::ranges::find(_cells, index, &Cell::index);
    // Spare cells carry -1, so a negative index would find one of them.
    return cell == _cells.end() || index < 0 ? nullptr : cell->node.Get();
}

void RecyclableList::OnCreate() {
    columns = std::max(columns, 1);
    Content().SetAnchors({0, 1}, {1, 1});
    Content().SetPivot({0.5f, 1});
    if (_prototype) _prototype->SetActive(false);
    ScrollView::OnCreate();
}

void RecyclableList::LateUpdate() {
    ScrollView::LateUpdate();
    ShowCellsInView();
}

Node& RecyclableList::MakeCell() {
    if (!_prototype && !_cell) throw MissingObjectError(GetNode().Path() + " has neither a cell nor a prototype");
    Node& cell = _prototype ? _prototype->Clone(&Content()) : _cell.Instantiate(&Content());
    _cellHeight = std::max(cell.Size().y, 1.f);
    return cell;
}

void RecyclableList::ShowCellsInView() {
    if (_cells.empty()) return;
    const float top = Content().AnchoredPosition().y - padding.top;
    const auto rowAt = [&](float depth) { return static_cast<int>(std::floor(depth / RowPitch())); };
    // With a pitch of 60, two columns, a top of 130 and a view of 300, rows 2 to 7 show, which are
    // items 4 to 15.
    const int first = std::max(rowAt(top), 0) * columns;
    const int end = std::min((rowAt(top + Content().Parent()->Size().y) + 1) * columns, _count);

    // Cells out of view are freed before any are handed out, so they serve the items coming in;
    // those still in view are not filled again.
    for (Cell& cell : _cells)
        if (cell.index < first || cell.index >= end) cell.index = -1;
    for (int index = first; index < end && _sourceOwner; ++index) {
        if (CellOf(index)) continue;
        const auto spare = std::ranges::find(_cells, -1, &Cell::index);
        Cell& cell = spare != _cells.end() ? *spare : _cells.emplace_back(Cell{MakeCell()});
        cell.index = index;
        Place(cell);
        cell.node->SetActive(true);
        _source->SetCell(*cell.node, index);
    }
    for (const Cell& cell : _cells)
        if (cell.index < 0) cell.node->SetActive(false);
}

void RecyclableList::Place(const Cell& cell) const {
    // Anchored to its column, so that it follows the list's width by itself.
    const int row = cell.index / columns;
    const auto column = static_cast<float>(cell.index % columns);
    const float share = 1.f / static_cast<float>(columns);
    // Each column gives up an equal part of padding and gaps, so all cells are equally wide. For a
    // width of 310, two columns, padding 20 on both sides and spacing 10 this is 15, and the cells
    // span 20 to 150 and 160 to 290.
    const float taken = (padding.left + padding.right - spacing.x) * share;
    const float left = padding.left - column * taken;
    const float top = padding.top + static_cast<float>(row) * RowPitch();
    cell.node->SetAnchors({column * share, 1}, {(column + 1) * share, 1});
    cell.node->SetMargins({.left = left, .top = top, .right = taken + spacing.x - left, .bottom = -top - _cellHeight});
}

}  // namespace Orvane
