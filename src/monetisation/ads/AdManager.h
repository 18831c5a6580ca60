#pragma once

#include <functional>
#include <memory>

#include "monetisation/ads/AdEventLogger.h"
#include "platform/AdNetwork.h"

namespace Orvane::Brel {

enum class BannerType { SmartBanner, AnchoredAdaptive };
using AdPosition = Platform::BannerPosition;

/// Advertisements, whichever mediation serves them. Any callback may be empty; a load's hears the next result of its
/// format, once. A show with nothing ready only warns, and its callback never runs.
class IAdMediation {
public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~IAdMediation() = default;

    virtual std::string MediationName() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SetUserPrivacyCollection(bool isEnableUserPrivacyCollection, std::string_view regionCode) = 0;

    void LoadBanner(ResultCallback loadCallback = {}) {
        LoadBanner(BannerType::SmartBanner, AdPosition::BottomCenter, std::move(loadCallback));
    }
    virtual void LoadBanner(BannerType bannerType, AdPosition position, ResultCallback loadCallback) = 0;
    virtual void LoadBanner(BannerType bannerType, float x, float y, ResultCallback loadCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial(ResultCallback loadCallback) = 0;
    virtual bool CanShowInterstitial() const = 0;
    /// `onClosed` runs once, also when the advertisement fails to display.
    virtual void ShowInterstitial(AdEventParams adEventParams, std::function<void()> onClosed) = 0;

    virtual void LoadRewardVideo(ResultCallback loadCallback) = 0;
    virtual bool CanShowRewardVideo() const = 0;
    /// `onRewarded` runs once, with whether the reward was earned.
    virtual void ShowRewardVideo(AdEventParams adEventParams, ResultCallback onRewarded) = 0;
};

/// Holds the application's one mediation.
namespace AdManager {

/// A second call only warns.
void Initialize(std::unique_ptr<IAdMediation> adMediation);
/// Throws std::logic_error before Initialize.
IAdMediation& Instance();
/// Null before Initialize.
IAdMediation* Find();
/// Whether the mediation has reported that it is ready.
bool IsInitialized();

}  // namespace AdManager
}  // namespace Orvane::Brel
