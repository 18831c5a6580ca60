#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Orvane::Platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// What the network says of an advertisement.
struct AdInfo {
    std::string unitId;
    std::string format;
    std::string creativeId;
    std::string networkName;
    std::string networkPlacement;
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdError {
    static constexpr int NoFill = 204;
    static constexpr int NoNetwork = -1009;
    static constexpr int NotInitialized = -1;
    static constexpr int AlreadyShowing = -23;
    static constexpr int NotReady = -24;
    static constexpr int DisplayFailed = -4205;

    std::string unitId;
    int code = 0;
    std::string message;
};

/// The events of one format, raised on the main thread and never inside the call that caused them. A showing is
/// displayed, revenuePaid, any clicked, rewarded if it was earned, and hidden; or else displayFailed alone.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const AdError&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdError&> displayFailed;
    Signal<const AdInfo&> revenuePaid;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> rewarded;
    Signal<const AdInfo&> hidden;
};

/// The advertisement mediation network.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// Raises onInitialized once it is ready.
    virtual void Initialize(std::string_view key) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Whether the player falls under the European consent flow, whose screen ShowConsentManagement opens.
    virtual bool IsUnderConsentFlow() const = 0;
    virtual void ShowConsentManagement() = 0;

    /// For the three full-screen formats. A loaded advertisement is good for one showing.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void Show(AdFormat format, std::string_view unitId) = 0;
    /// Whether a full-screen advertisement is on its way to the screen or on it, until it is hidden.
    virtual bool IsShowing() const = 0;

    /// Loads a banner, which is seen from ShowBanner on.
    virtual void CreateBanner(std::string_view unitId, BannerPosition position) = 0;
    /// The same with its top left corner at a point, in density-independent units from the screen's top left.
    virtual void CreateBanner(std::string_view unitId, Vec2 topLeft) = 0;
    virtual void ShowBanner(std::string_view unitId) = 0;
    virtual void HideBanner(std::string_view unitId) = 0;
    virtual void DestroyBanner(std::string_view unitId) = 0;
    /// A banner's height in density-independent units; a negative width is the screen's.
    virtual float AdaptiveBannerHeight(float width = -1) const = 0;
    /// Pixels to a density-independent unit.
    virtual float ScreenDensity() const = 0;

    AdEvents& Events(AdFormat format) { return _events[static_cast<std::size_t>(format)]; }

    Signal<> onInitialized;

private:
    std::array<AdEvents, static_cast<std::size_t>(AdFormat::AppOpen) + 1> _events;
};

}  // namespace Orvane::Platform
