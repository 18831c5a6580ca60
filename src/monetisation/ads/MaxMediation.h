/*
 * Declares the mediation that works on the platform's network, and its settings. AdManager holds
 * the object and callers reach it through IAdMediation; the settings give it the SDK key and an id
 * per format and platform. The formats share private helpers, which are handed the Unit that holds
 * the format's state.
 */
#pragma once

#include "foundation/config/ZombieObject.h"
#include "monetisation/ads/AdCallbacks.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/ads/AdUtils.h"

namespace Orvane::Brel {

/// The base of a mediation's settings asset.
template <class T>
struct MediationSettings : ZombieObject<T> {};

/// From assets/settings/MaxMediationSettings.json. Never log the key.
struct MaxMediationSettings : MediationSettings<MaxMediationSettings> {
    std::string sdkKey;
    std::string admobAppIdAndroid;
    std::string admobAppIdIOS;
    // The constructor picks either the Android or the iOS ids. An empty full-screen id keeps that
    // format from loading by itself once the network is ready.
    std::string bannerAdUnitIdAndroid;
    std::string interstitialAdUnitIdAndroid;
    std::string rewardVideoAdUnitIdAndroid;
    std::string bannerAdUnitIdIOS;
    std::string interstitialAdUnitIdIOS;
    std::string rewardVideoAdUnitIdIOS;

    ORVANE_DESCRIBE(MaxMediationSettings, sdkKey, admobAppIdAndroid, admobAppIdIOS, bannerAdUnitIdAndroid,
                    interstitialAdUnitIdAndroid, rewardVideoAdUnitIdAndroid, bannerAdUnitIdIOS, interstitialAdUnitIdIOS,
                    rewardVideoAdUnitIdIOS)
};

/// The mediation over the platform's advertisement network. It keeps an interstitial and a rewarded advertisement
/// loaded, retries failed loads with a doubling delay, and reports every step to AdCallbacks and the analytics.
class MaxMediation final : public IAdMediation, public Object {
public:
    // The first wait before a reload, and the one a successful load goes back to.
    static constexpr int MinReloadDelayMs = 2000;
    // Upper bound of the doubled delay, so retries go on at this pace however long loads keep
    // failing.
    static constexpr int LimitReloadDelayMs = 30000;

    /// The load hook.
    static void InjectDependency();
    explicit MaxMediation(const MaxMediationSettings& settings);

    std::string MediationName() const override { return "MaxMediation"; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void SetUserPrivacyCollection(bool isEnableUserPrivacyCollection, std::string_view regionCode) override;

    using IAdMediation::LoadBanner;
    // Without the using line above, these overrides would hide the base's short LoadBanner, which
    // Load calls for a banner.
    void LoadBanner(BannerType bannerType, AdPosition position, ResultCallback loadCallback) override;
    void LoadBanner(BannerType bannerType, float x, float y, ResultCallback loadCallback) override;
    void ShowBanner() override { _network.ShowBanner(_banner.id); }
    void HideBanner() override { _network.HideBanner(_banner.id); }
    void DestroyBanner() override { _network.DestroyBanner(_banner.id); }

    void LoadInterstitial(ResultCallback loadCallback) override { Load(_interstitial, std::move(loadCallback)); }
    bool CanShowInterstitial() const override { return IsReady(_interstitial); }
    void ShowInterstitial(AdEventParams adEventParams, Action onClosed) override;

    void LoadRewardVideo(ResultCallback loadCallback) override { Load(_rewardVideo, std::move(loadCallback)); }
    bool CanShowRewardVideo() const override { return IsReady(_rewardVideo); }
    void ShowRewardVideo(AdEventParams adEventParams, ResultCallback onRewarded) override;

private:
    // The state of one format. Handlers and delayed reloads keep references to it, so it has to
    // stay where it is.
    struct Unit {
        Platform::AdFormat format;
        std::string_view adType;
        std::string id{};
        int reloadDelayMs = MinReloadDelayMs;
        // Callers waiting for the next load result; one result answers and clears them all. Empty
        // functions are allowed.
        std::vector<ResultCallback> loadCallbacks{};
        /// The analytics handlers of the last showing.
        std::vector<ScopedConnection> reporters{};
    };

    void OnNetworkReady();
    void WatchLoads(Unit& unit, AdCallbacks::FormatEvents& callbacks);
    void WatchShowings(Unit& unit, AdCallbacks::FullScreenEvents& callbacks);
    void Load(Unit& unit, ResultCallback loadCallback);
    // Tells the units apart by address, so it needs the member itself and not a copy.
    void Reload(const Unit& unit, bool successLoad);
    // Each format has its own wrapper so that the log line names it: the default caller argument
    // is filled in where BackOff is called.
    void ReloadBanner(bool successLoad) { BackOff(_banner, successLoad); }
    void ReloadInterstitial(bool successLoad) { BackOff(_interstitial, successLoad); }
    void ReloadRewardVideo(bool successLoad) { BackOff(_rewardVideo, successLoad); }
    /// Its log line names the caller.
    void BackOff(Unit& unit, bool successLoad, BrelAdDebug::Caller caller = BrelAdDebug::Caller::current());
    bool IsReady(const Unit& unit) const { return _network.IsReady(unit.format, unit.id); }
    void Show(Unit& unit, AdCallbacks::FullScreenEvents& callbacks, const AdEventParams& params, ResultCallback onEnd);
    void ReportShowing(Unit& unit, const AdEventParams& params);

    // Not owned, so it has to outlive the mediation.
    Platform::IAdNetwork& _network;
    std::string _sdkKey;
    // Turns true on the network's answer, not on the call to Initialize.
    bool _isInitialized = false;
    Unit _banner{Platform::AdFormat::Banner, AdEventLogger::AdType_Banner};
    Unit _interstitial{Platform::AdFormat::Interstitial, AdEventLogger::AdType_Interstitial};
    Unit _rewardVideo{Platform::AdFormat::Rewarded, AdEventLogger::AdType_RewardVideo};
};

}  // namespace Orvane::Brel
