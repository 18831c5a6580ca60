#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Describe.h"

namespace Orvane {

/// What kind of thing a collider is, so that casts and bodies can choose what they meet.
enum class Layer { Default, Wall, Block, Item };
ORVANE_ENUM(Layer, Default, Wall, Block, Item)

/// A set of layers: `LayerMask{Layer::Wall, Layer::Block}`.
class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }
    static constexpr LayerMask All() { return {Layer::Default, Layer::Wall, Layer::Block, Layer::Item}; }

    constexpr void Add(Layer layer) { _bits |= Bit(layer); }
    constexpr bool Has(Layer layer) const { return (_bits & Bit(layer)) != 0; }

private:
    static constexpr unsigned Bit(Layer layer) { return 1u << static_cast<unsigned>(layer); }

    unsigned _bits = 0;
};

/// In a template: "Wall, Block".
void ParseField(std::string_view text, LayerMask& mask);

}  // namespace Orvane
