/*
 * Declares the desktop's device and ping, which both work on a Switchboard owned elsewhere. They
 * hold it, like the files and the session, by reference, so those must outlive them.
 */
#pragma once

#include "platform/Device.h"
#include "platform/Ping.h"

namespace Orvane::Platform {

class DesktopFiles;
class DesktopSession;
class Switchboard;
struct DesktopOptions;

/// The computer, posing as a phone.
class DesktopDevice final : public IDevice {
public:
    DesktopDevice(const DesktopOptions& options, DesktopFiles& files, DesktopSession& session, Switchboard& switches);

    // Filled in once by the constructor; the reference is good for as long as the device.
    const DeviceInfo& Info() const override { return _info; }
    std::string UniqueId() override;
    Reachability InternetReachability() const override;
    Rect SafeArea() const override;
    int RefreshRate() const override;
    int Vibrate(int milliseconds) override;
    bool OpenUrl(std::string_view address) override;

private:
    DeviceInfo _info;
    DesktopFiles& _files;
    DesktopSession& _session;
    Switchboard& _switches;
    int _pulses = 0;
};

/// Says whether the embedded backend can be reached. It sends no packet.
class EmbeddedPing final : public IPing {
public:
    explicit EmbeddedPing(Switchboard& switches) : _switches(switches) {}

    std::unique_ptr<IEcho> Start(std::string_view ipAddress) override;

private:
    // Handed on to each echo that Start makes, so it must outlive those as well.
    Switchboard& _switches;
};

}  // namespace Orvane::Platform
