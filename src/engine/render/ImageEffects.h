#pragma once

#include "engine/render/Visual.h"

namespace Orvane {

/// While enabled, multiplies the Image on its node by a blend of two colours.
class Gradient : public Component {
public:
    Color top;
    Color bottom;

    void Describe(Fields& fields) override;
};

/// While enabled, draws its node and everything below it without colour, as a disabled button is drawn.
class Grey : public Visual {
public:
    void Decorate(DrawState& state) const override { state.grey = true; }
};

/// While enabled, sweeps a band of light over the Image on its node again and again, in unscaled time.
class Shine : public Component {
public:
    float sweepSeconds = 0.7f;
    float pauseSeconds = 1.3f;
    /// As a fraction of the image.
    float bandWidth = 0.35f;
    float brightness = 0.6f;

    /// How far the present sweep has come; above 1 during the pause.
    float Progress() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    double _startTime = 0;
};

}  // namespace Orvane
