#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Orvane::Platform {

/// The player's desktop: its browser and notifications. Switched off, it does nothing.
class DesktopSession {
public:
    explicit DesktopSession(bool enabled) : _enabled(enabled) {}

    /// False when the desktop has no program for opening addresses.
    bool Open(std::string_view address);
    void Notify(const std::string& title, const std::string& text);

private:
    /// Starts a program, never through a shell, and does not wait for it.
    bool Launch(std::vector<std::string> arguments);

    bool _enabled;
    std::vector<pid_t> _children;
};

}  // namespace Orvane::Platform
