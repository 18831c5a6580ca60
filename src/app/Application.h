#pragma once

#include <cstdint>
#include <memory>

#include "platform/desktop/DesktopPlatform.h"

namespace Orvane {

struct ApplicationOptions {
    /// The data folder, the device's language and the rest of the device.
    Platform::DesktopOptions platform;
    /// Carries the platform's switches and records over a restart; without one they start afresh.
    std::shared_ptr<Platform::Switchboard> switchboard;
    std::uint64_t seed = 1;
    /// False leaves the stage empty, and the title's start-up undone.
    bool showTitle = true;
};

/// The whole game, from its start to its shutdown. Its host (the window, the driver or a test) steps the frame loop in
/// between. There is one at a time.
class Application {
public:
    /// Provides the platform, connects the floors, runs the load hooks and asks for the title scene.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    Platform::DesktopPlatform& GetPlatform() { return _platform; }

private:
    Platform::DesktopPlatform _platform;
};

}  // namespace Orvane
