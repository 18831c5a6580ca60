#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/engine/EngineTest.h"

namespace Orvane {

/// A test on a phone of its own: an empty data folder, every platform service, and a virtual clock that starts on
/// Wednesday 2026-03-04 at 12:00 UTC. Advertisements and purchases are accepted without a panel.
class PlatformTest : public EngineTest {
protected:
    PlatformTest();

    /// Quits and starts again on the same folder. The clock and the switchboard carry on; `options` apply anew.
    void Restart();
    /// As Restart, but nothing more reaches the disk, as when the battery dies.
    void RestartAfterPowerCut();
    /// Called after each restart, for a derived fixture to set its own floor up again.
    virtual void OnRestarted() {}

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    Platform::DesktopPlatform& Desktop() {
        if (!_platform) throw std::logic_error("the platform is asked for in the middle of a restart");
        return *_platform;
    }
    Platform::Switchboard& Switches() { return *_switchboard; }
    Platform::Records& Recorded() { return _switchboard->records; }
    VirtualClock& TestClock() { return *_clock; }

    void Fail(Platform::Facility facility) { Switches().Set(facility, Platform::Condition::Failing); }
    void Stall(Platform::Facility facility) { Switches().Set(facility, Platform::Condition::Stalled); }
    void Mend(Platform::Facility facility) { Switches().Set(facility, Platform::Condition::Working); }
    void SetOnline(bool online) { Switches().online = online; }

    Platform::DesktopOptions options;

private:
    void Stop();
    void Start();

    std::shared_ptr<Platform::Switchboard> _switchboard = std::make_shared<Platform::Switchboard>();
    std::shared_ptr<VirtualClock> _clock;
    std::optional<Platform::DesktopPlatform> _platform;
    DateTime _startTime{2026, 3, 4, 12, 0, 0, DateTimeKind::Utc};
    TimeSpan _localOffset;
};

}  // namespace Orvane
