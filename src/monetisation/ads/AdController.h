#pragma once

#include "monetisation/ads/AdEventLogger.h"
#include "services/flow/FlowInterfaces.h"
#include "services/screens/Controller.h"

namespace Orvane {

/// The game's front to rewarded advertisements, and the keeper of a loaded app-open advertisement. When the other
/// kinds appear is up to the shell's AdvertisementManager.
class AdController final : public Controller, public IGameAdvertisements {
public:
    /// The placement that the whole game reports.
    static constexpr const char* Placement = "placement";

    /// The application's one, from the controller factory.
    static std::shared_ptr<AdController> Get();
    /// The load hook.
    static void InitializeOnLoad();
    /// Empty when the game has no app-open advertisements.
    static std::string AppOpenUnitId();
    static void LoadAppOpenAd();
    static Brel::AdEventParams EventParams(std::string placement) { return {std::move(placement), "0"}; }

    /// Whether the reward has been earned. A player who is free of advertisements earns it at once.
    Task<bool> ShowRewardVideo(std::string placement) override;
    /// The game flow's own requests are declined.
    Task<bool> ShowInterstitial(std::string) override { co_return false; }

    /// Off while a rewarded advertisement or the store's sheet is up.
    void SetActiveAppOpen(bool active) { _isAppOpenEnable = active; }
    bool IsAppOpenEnable() const { return _isAppOpenEnable; }

private:
    bool _isAppOpenEnable = true;
};

namespace AdvertisementSettings {

/// The load hook that reports the revenue of every impression to the backend's analytics.
void AdvertisementSetting();

}  // namespace AdvertisementSettings
}  // namespace Orvane
