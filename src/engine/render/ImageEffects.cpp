/*
 * Times the band of light: enabling it restarts the cycle, which then repeats by the clock.
 */
#include "engine/render/ImageEffects.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(Gradient, Component, top, bottom)
ORVANE_REGISTER(Grey)
ORVANE_COMPONENT(Shine, Component, sweepSeconds, pauseSeconds, bandWidth, brightness)

float Shine::Progress() const {
    // Sweeping 0.7 and pausing 1.3, 2.35 seconds in gives 0.35 / 0.7 = 0.5.
    return static_cast<float>(std::fmod(Time::Unscaled() - _startTime, sweepSeconds + pauseSeconds)) / sweepSeconds;
}

void Shine::OnEnable() {
    _startTime = Time::Unscaled();
}

}  // namespace Orvane
