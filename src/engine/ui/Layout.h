#pragma once

#include <optional>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace Orvane {

/// Layout settles by itself at the end of every frame.
namespace Layout {
/// Settles `root` and everything below it now, for code that needs the sizes at once.
void Rebuild(Node& root);
}  // namespace Layout

/// One of the two directions, as the member of a Vec2 that lies along it.
using Axis = float Vec2::*;

/// A component that sizes or places nodes. Widths are settled before heights, since a text's height follows from its
/// width: first Measure runs from the leaves up, then Arrange from the root down.
class LayoutController : public Component {
public:
    virtual void Measure(Axis) {}
    virtual void Arrange(Axis) {}

protected:
    void OnEnable() override;
};

/// Places its node's active children. A child is moved only when its place changes, so it can be animated meanwhile.
class LayoutGroup : public LayoutController {
public:
    Insets padding;
    Alignment align;

    /// The size that would just hold the children.
    virtual float PreferredSize(Axis axis) const = 0;

    void Describe(Fields& fields) override;

protected:
    std::vector<Node*> Items() const;
    float Padding(Axis axis) const;
    /// The distance from the left or top edge at which a run of `length` begins.
    float Start(Axis axis, float length) const;
    /// Puts the item at `index` of Items at a distance from the left or top edge.
    void Place(std::size_t index, Node& item, Axis axis, float offset, float length);

private:
    struct Placed {
        Handle<Node> node;
        std::optional<float> x;
        std::optional<float> y;
    };

    std::vector<Placed> _placed;
};

/// Children in a line, each with its own size unless it is told otherwise.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Children are as broad as the line.
    bool stretch = false;
    /// Children share the line's length equally.
    bool expand = false;
    bool reverse = false;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayout(Axis along) : _along(along) {}

private:
    float FlexOf(const Node& item) const;
    void ArrangeAlong(const std::vector<Node*>& items);
    void ArrangeAcross(const std::vector<Node*>& items, Axis axis);

    Axis _along;
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(&Vec2::y) {}
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(&Vec2::x) {}
};

/// Children in equal cells, row by row. A short last row is aligned by itself.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;
    /// When set, the columns follow from it.
    int rows = 0;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    int ColumnsFor(int count) const;
    float Span(Axis axis, int cells) const;
};

/// How the layout of the parent treats this node.
class LayoutElement : public Component {
public:
    bool ignore = false;
    /// Its share of the length that the other children of a line leave; 0 keeps its own size.
    float flex = 0;

    void Describe(Fields& fields) override;
};

enum class ContentFit { width, height, both };
ORVANE_ENUM(ContentFit, width, height, both)

/// Sizes its node to the layout or text on it, or on the node `source`.
class ContentFitter : public LayoutController {
public:
    ContentFit fit = ContentFit::height;
    /// Added to the content's size.
    Vec2 extra;
    Vec2 minSize;
    /// 0 for no bound.
    Vec2 maxSize;

    void Measure(Axis axis) override;
    void Describe(Fields& fields) override;

private:
    OptionalHandle<Node> _source;
};

}  // namespace Orvane
