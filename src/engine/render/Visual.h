#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Orvane {

class Graphic;
class Painter;

/// From back to front.
enum class SortingLayer : std::uint8_t { Background, Default, Object, Effect, UI, Popup, Overlay, System };
ORVANE_ENUM(SortingLayer, Background, Default, Object, Effect, UI, Popup, Overlay, System)

/// What a node hands down to its subtree on the way to the screen.
struct DrawState {
    Node::Placement placement;
    /// In world space; nothing outside it is drawn or hit.
    Rect clip;
    float alpha = 1;
    int order = 0;
    SortingLayer layer = SortingLayer::Default;
    bool underCanvas = false;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Drawn without colour.
    bool grey = false;
};

/// A component that has a say in what is seen or hit: it draws, catches the finger, or affects its subtree.
class Visual : public Component {
public:
    /// What is not set is inherited from the node above. Under a canvas only those of a Canvas count.
    std::optional<SortingLayer> sortingLayer;
    std::optional<int> sortingOrder;
    /// Throws when there is no layer of that name.
    void SetSortingLayer(std::string_view name);

    /// Changes the state of its node and everything below.
    virtual void Govern(DrawState&) const {}
    /// The same for looks alone; hit tests do not see it.
    virtual void Decorate(DrawState&) const {}
    /// Whether its node's rectangle stops the finger.
    virtual bool CatchesPointer() const { return false; }
    /// Draws in the node's space, in which `rect` is the node's rectangle.
    virtual void Draw(Painter&, const Rect& /*rect*/) const {}

    void Describe(Fields& fields) override;
};

/// Something that is drawn in a colour.
class Graphic : public Visual {
public:
    /// Multiplies the picture.
    Color color;
    /// Adds its light to what is behind instead of covering it.
    bool additive = false;
    bool raycastTarget = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    bool CatchesPointer() const override { return raycastTarget; }
    void Describe(Fields& fields) override;
};

}  // namespace Orvane
