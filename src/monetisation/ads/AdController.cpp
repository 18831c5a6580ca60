/*
 * Keeps an app-open advertisement loaded and turns the callback of a rewarded one into an
 * awaitable answer. The load hooks form a cycle: initialisation requests an advertisement, a
 * display requests the next, and a failure requests again after a delay. The rewarded path is
 * separate, and touches the app-open side only through a flag that is off while it waits.
 */
#include "monetisation/ads/AdController.h"

#include "engine/core/Strings.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/ads/AdUtils.h"
#include "platform/Backend.h"
#include "services/config/GameConfig.h"
#include "services/items/Buffs.h"
#include "services/screens/ControllerFactory.h"

namespace Orvane {
namespace {

using Platform::AdFormat;

constexpr float AppOpenRetrySeconds = 2;

/// Owns what the load hooks subscribe.
struct Hooks : Object {};

Platform::IAdNetwork& Network() {
    return Service<Platform::IAdNetwork>::Get();
}

// The delay keeps a network that fails at once from being asked again without a break. A further
// failure raises the same event and leads back here.
Task<> RetryAppOpen() {
    co_await Delay(AppOpenRetrySeconds);
    AdController::LoadAppOpenAd();
}

void OnAdRevenuePaidEvent(const Platform::AdInfo& impression) {
    Service<Platform::IBackend>::Get().LogEvent("ad_impression", Json::Object({{"ad_platform", "AppLovin"},
                                                                               {"ad_source", impression.networkName},
                                                                               {"ad_unit_name", impression.unitId},
                                                                               {"ad_format", impression.format},
                                                                               {"value", impression.revenue},
                                                                               {"currency", "USD"}}));
}

}  // namespace

std::shared_ptr<AdController> AdController::Get() {
    return ControllerFactory::CreateOrGet<AdController>();
}

// The hooks belong to a global object and not to a controller, so the cycle needs no AdController
// to exist.
void AdController::InitializeOnLoad() {
    Hooks* hooks = &Global<Hooks>();
    Network().Events(AdFormat::AppOpen).loadFailed.Connect(hooks, RetryAppOpen);
    Network().Events(AdFormat::AppOpen).displayed.Connect(hooks, LoadAppOpenAd);
    Network().onInitialized.Connect(hooks, LoadAppOpenAd);
}

// A missing configuration and a blank id both come out as an empty string, so callers have one
// case to test.
std::string AdController::AppOpenUnitId() {
    const auto config = GameConfig::GetOrLoad();
    return config && !Strings::IsBlank(config->AppOpenAdUnitId()) ? config->AppOpenAdUnitId() : std::string();
}

void AdController::LoadAppOpenAd() {
    // Without a unit id no request is made, so this call starts no load that could fail and bring
    // on a retry.
    if (const std::string unitId = AppOpenUnitId(); !unitId.empty()) Network().Load(AdFormat::AppOpen, unitId);
}

Task<bool> AdController::ShowRewardVideo(std::string placement) {
    if (BuffUtils::CheckValid(EBuff::RemoveAds)) co_return true;
    Brel::IAdMediation& advertisements = Brel::AdManager::Instance();
    // Both early answers come before the flag is changed, so they leave app-open advertisements as
    // they were.
    if (!advertisements.CanShowRewardVideo()) co_return false;

    _isAppOpenEnable = false;
    const Completion<bool> outcome;
    advertisements.ShowRewardVideo(EventParams(std::move(placement)), [outcome](bool rewarded) {
        Brel::BrelAdDebug::Log("received rewarded: " + ToString(rewarded));
        outcome.TrySetResult(rewarded);
    });
    // The coroutine rests here until the callback supplies the outcome. The flag is restored only
    // after that, whether or not the reward was earned.
    const bool rewarded = co_await outcome.Wait();
    _isAppOpenEnable = true;
    co_return rewarded;
}

void AdvertisementSettings::AdvertisementSetting() {
    // The formats are listed by hand: the revenue of a format left out of this list would not be
    // reported.
    for (const auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen})
        Network().Events(format).revenuePaid.Connect(&Global<Hooks>(), OnAdRevenuePaidEvent);
}

}  // namespace Orvane
