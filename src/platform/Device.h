#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Orvane::Platform {

/// A player's record folder, which is named after the digest of their id, holds that id in a file of this name.
inline constexpr std::string_view RecordsOwnerName = "owner";

enum class RuntimePlatform { Android, IOS, Other };
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The language and country that the device is set to.
struct Locale {
    /// ISO 639, lower case.
    std::string language = "en";
    /// ISO 3166, upper case; empty when the device names none.
    std::string region = "US";

    bool operator==(const Locale&) const = default;
};

/// What does not change while the game runs.
struct DeviceInfo {
    RuntimePlatform platform = RuntimePlatform::Android;
    Locale locale;
    std::string model;
    std::string operatingSystem;
    /// The application's name in the store.
    std::string appIdentifier;
    /// Such as "1.0.0".
    std::string appVersion;
};

/// The phone itself.
class IDevice {
public:
    static constexpr int ShortPulseMilliseconds = 20;

    virtual ~IDevice() = default;

    virtual const DeviceInfo& Info() const = 0;
    /// The same in every run; empty when the device gives none. A device may take a lost one back from the file
    /// RecordsOwnerName in the one player's record folder.
    virtual std::string UniqueId() = 0;
    virtual Reachability InternetReachability() const = 0;

    /// The part of the screen that nothing covers, in pixels from its bottom left corner.
    virtual Rect SafeArea() const = 0;
    /// In hertz; 0 when it is not known.
    virtual int RefreshRate() const = 0;

    /// Answers the number of the pulse, counted from 1.
    virtual int Vibrate(int milliseconds = ShortPulseMilliseconds) = 0;
    /// Opens a web, mail or store address outside the game; anything else is refused with false. Works while quitting.
    virtual bool OpenUrl(std::string_view address) = 0;
};

}  // namespace Orvane::Platform
