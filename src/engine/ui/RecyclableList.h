#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace Orvane {

/// Tells a RecyclableList what it shows.
class IListDataSource {
public:
    virtual int GetItemCount() = 0;
    /// Fills `cell`, which may have shown another item before.
    virtual void SetCell(Node& cell, int index) = 0;

protected:
    ~IListDataSource() = default;
};

/// A vertical list or grid of any length that keeps only the cells in view. Cells are as high as their prototype and
/// share the list's width.
class RecyclableList : public ScrollView {
public:
    Insets padding;
    Vec2 spacing;
    int columns = 1;

    /// Shows the items of `source`, an Object and an IListDataSource, from the top and for as long as it lives.
    template <class Source>
    void Initialize(Source* source) {
        _source = source;
        _sourceOwner = source;
        ReloadData();
    }
    /// What cells are copied from, in place of the field `cell` or the descendant "prototype". It is switched off.
    void SetPrototype(Node& prototype);

    /// Asks for everything again and returns to the top.
    void ReloadData();
    /// Asks for everything again and stays where it is.
    void Refresh();
    void ScrollToItem(int index);
    /// Null for an item that is out of view.
    Node* CellOf(int index) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    struct Cell {
        Handle<Node> node;
        /// -1 for a spare one.
        int index = -1;
    };

    Node& MakeCell();
    float RowPitch() const { return _cellHeight + spacing.y; }
    void ShowCellsInView();
    void Place(const Cell& cell) const;

    Template _cell;
    OptionalHandle<Node> _prototype;
    IListDataSource* _source = nullptr;
    Handle<Object> _sourceOwner;
    std::vector<Cell> _cells;
    int _count = 0;
    float _cellHeight = 0;
};

}  // namespace Orvane
