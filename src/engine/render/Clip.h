#pragma once

#include "engine/render/Visual.h"

namespace Orvane {

/// Cuts its subtree off at the upright rectangle round its node.
class Clip : public Visual {
public:
    /// Moves the cut inward; negative values let things overhang.
    Insets inset;

    void Govern(DrawState& state) const override;
    void Describe(Fields& fields) override;
};

}  // namespace Orvane
