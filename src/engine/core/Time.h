#pragma once

#include <cstdint>

namespace Orvane {

/// The frame loop's own time. Every frame is as long as the next, so a script replays exactly. For dates, see Clock.
namespace Time {

constexpr int FrameRate = 60;
constexpr float UnscaledDelta = 1.f / FrameRate;
/// The length of a physics step, in game time.
constexpr float FixedDelta = 1.f / 50;

/// The game time that this frame covers.
float Delta();
/// Seconds of game time since the engine started.
double Scaled();
/// Seconds since the engine started, whatever the time scale.
double Unscaled();
std::int64_t Frame();
/// How far game time has got from the last physics step to the next, from 0 to 1.
float FixedFraction();

/// How fast game time runs, from the next frame on; 0 while any TimeStop lives.
float Scale();
void SetScale(float scale);

}  // namespace Time

/// Stops game time for as long as it lives.
class [[nodiscard]] TimeStop {
public:
    TimeStop();
    ~TimeStop();
    TimeStop(const TimeStop&) = delete;
    TimeStop& operator=(const TimeStop&) = delete;
};

namespace Detail {
/// Begins a frame and answers how many physics steps fall into it.
int AdvanceFrame();
/// Lets a frame's time go by while the application is paused.
void AdvancePaused();
}  // namespace Detail

}  // namespace Orvane
