/*
 * Keeps all clocks in one global state, which the two advancing functions move on once a frame and
 * the others read or adjust.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace Orvane {
namespace {

struct TimeState {
    std::int64_t frame = 0;
    std::int64_t pausedFrames = 0;
    double scaled = 0;
    double sinceFixedStep = 0;
    float delta = 0;
    float scale = 1;
    int stops = 0;
};

TimeState& State() {
    return Global<TimeState>();
}

}  // namespace

float Time::Delta() {
    return State().delta;
}

double Time::Scaled() {
    return State().scaled;
}

double Time::Unscaled() {
    // Divides a count of frames instead of adding up fractions, so rounding does not build up.
    return static_cast<double>(State().frame + State().pausedFrames) / FrameRate;
}

std::int64_t Time::Frame() {
    return State().frame;
}

float Time::FixedFraction() {
    return static_cast<float>(State().sinceFixedStep / FixedDelta);
}

float Time::Scale() {
    // A count lets stops overlap: time runs again, at the scale last set, when the last one ends.
    return State().stops > 0 ? 0 : State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.f);
}

TimeStop::TimeStop() {
    ++State().stops;
}

TimeStop::~TimeStop() {
    --State().stops;
}

int Detail::AdvanceFrame() {
    TimeState& state = State();
    const double delta = static_cast<double>(Time::Scale()) / Time::FrameRate;
    ++state.frame;
    state.delta = static_cast<float>(delta);
    state.scaled += delta;
    state.sinceFixedStep += delta;
    // At scale 1, two frames add up to 0.0333 s: one step of 0.02 is taken, and the remaining
    // 0.0133 counts towards the next.
    const int steps = static_cast<int>(state.sinceFixedStep / Time::FixedDelta);
    state.sinceFixedStep -= steps * static_cast<double>(Time::FixedDelta);
    return steps;
}

void Detail::AdvancePaused() {
    ++State().pausedFrames;
}

}  // namespace Orvane
