/*
 * Answers the game's questions about its device from the start options, the system's name and the
 * Switchboard, whose switches can make the network, the device id or pings fail. Vibrations,
 * opened addresses and pings are noted in the Switchboard's records; only an address is also
 * passed on, to the session.
 */
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "platform/Files.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/Identifiers.h"

namespace Orvane::Platform {
namespace {

constexpr std::string_view AppIdentifier = "com.brel.orvane";

bool MayOpen(std::string_view address) {
    static constexpr std::array Schemes{"http://", "https://", "mailto:", "market://"};
    const std::string lower = Strings::ToLower(address);
    return std::ranges::any_of(Schemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte < ' '; });
}

// Holds no result of its own: each call reads the switch as it is then, so a stalled ping finishes
// once the condition changes. Time is -1 while stalled, 1 when Ping works and 0 otherwise.
class Echo final : public IEcho {
public:
    explicit Echo(const Switchboard& switches) : _switches(switches) {}

    bool IsDone() const override { return _switches.Get(Facility::Ping) != Condition::Stalled; }
    int Time() const override {
        if (!IsDone()) return -1;
        return _switches.Works(Facility::Ping) ? 1 : 0;
    }

private:
    const Switchboard& _switches;
};

}  // namespace

DesktopDevice::DesktopDevice(const DesktopOptions& options, DesktopFiles& files, DesktopSession& session,
                             Switchboard& switches)
    : _files(files), _session(session), _switches(switches) {
    // Zeroed first, so that the names are empty strings should uname fail.
    utsname system{};
    uname(&system);
    _info = {.platform = options.platform,
             .locale = options.locale,
             .model = std::string("Desktop ") + system.machine,
             .operatingSystem = std::string(system.sysname) + " " + system.release,
             .appIdentifier = std::string(AppIdentifier),
             .appVersion = ORVANE_VERSION};
}

std::string DesktopDevice::UniqueId() {
    // A file error is passed on: an empty answer would start a new player and strand the saves of this one.
    return _switches.Works(Facility::DeviceId)
               ? HeldIdentifier(_files, "device-id", [this] { return OnlyRecordsOwner(_files); })
               : std::string();
}

// Being online always counts as the local network, never as mobile data; no connection is tried
// here.
Reachability DesktopDevice::InternetReachability() const {
    return _switches.online ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

// The whole screen from its origin, with no margin for a notch.
Rect DesktopDevice::SafeArea() const {
    return {{}, Screen::Size()};
}

int DesktopDevice::RefreshRate() const {
    return Time::FrameRate;
}

// Nothing shakes. The answer numbers the calls of this device: 1 for the first, 2 for the next.
int DesktopDevice::Vibrate(int milliseconds) {
    Records::Note(_switches.records.vibrations, milliseconds);
    _switches.records.Write(fmt::format("vibrate {} ms", milliseconds));
    return ++_pulses;
}

// A refused address is neither recorded nor opened. An accepted one is recorded before the session
// tries it, so a record does not prove that it opened.
bool DesktopDevice::OpenUrl(std::string_view address) {
    if (!MayOpen(address)) {
        Log::Warning("Not a web, mail or store address: " + std::string(address));
        return false;
    }
    Records::Note(_switches.records.openedUrls, std::string(address));
    _switches.records.Write("open " + std::string(address));
    return _session.Open(address);
}

// The address is only recorded; it has no effect on the echo's result.
std::unique_ptr<IEcho> EmbeddedPing::Start(std::string_view ipAddress) {
    Records::Note(_switches.records.pings, std::string(ipAddress));
    return std::make_unique<Echo>(_switches);
}

}  // namespace Orvane::Platform
