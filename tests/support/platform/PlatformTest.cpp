/*
 * Gives a test a desktop platform that it can quit and start again: Stop notes the virtual time
 * before it tears the platform down, and Start resumes the clock from there.
 */
#include "support/platform/PlatformTest.h"

#include "engine/core/FrameLoop.h"

namespace Orvane {

PlatformTest::PlatformTest() {
    options.dataFolder = TempFolder() / "data";
    Switches().panelAnswer = Platform::PanelAnswer::Accept;
    Start();
}

void PlatformTest::Restart() {
    Stop();
    Start();
    OnRestarted();
}

void PlatformTest::RestartAfterPowerCut() {
    // Files fail before Stop, so whatever shutdown tries to write is lost as well.
    Fail(Platform::Facility::Files);
    Stop();
    Mend(Platform::Facility::Files);
    Start();
    OnRestarted();
}

void PlatformTest::Stop() {
    _startTime = Clock::UtcNow();
    _localOffset = Clock::LocalOffset();
    FrameLoop::Shutdown();
    _platform.reset();
}

void PlatformTest::Start() {
    _platform.emplace(options, _switchboard);
    _clock = Clock::UseVirtual(_startTime, _localOffset);
}

}  // namespace Orvane
