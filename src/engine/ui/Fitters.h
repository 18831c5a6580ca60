#pragma once

#include "engine/ui/Layout.h"

namespace Orvane {

/// Stretches its node over the part of the screen that no notch or system bar covers. Its parent fills the screen.
class SafeArea : public LayoutController {
public:
    /// What the device covers, in pixels; nothing until the host says otherwise.
    static Insets ScreenInsets();
    static void SetScreenInsets(Insets insets);

    void Arrange(Axis axis) override;
};

/// Scales its node evenly so that it fits into its parent, or covers it.
class FitToParent : public LayoutController {
public:
    /// Kept free on each side.
    Vec2 gap;
    /// By default it only ever shrinks.
    float maxScale = 1;
    /// Fills the parent and overhangs it, as a backdrop does; `maxScale` does not hold then.
    bool cover = false;

    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;
};

}  // namespace Orvane
