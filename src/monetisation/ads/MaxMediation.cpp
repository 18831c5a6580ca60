/*
 * Drives the platform's advertisement network for banners, interstitials and rewarded videos.
 * Network events are turned into AdCallbacks events, and the class subscribes to those in turn to
 * run load callbacks, schedule reloads and end showings. Initialize has to come first, since it
 * makes these connections; the network's ready signal then starts the first full-screen loads.
 * Each format's state sits in a Unit that the handlers hold by reference.
 */
#include "monetisation/ads/MaxMediation.h"

#include "engine/core/Service.h"
#include "monetisation/ads/AdUtils.h"
#include "platform/Device.h"

namespace Orvane::Brel {
namespace {

using namespace AdEventLogger;
using Platform::AdError;
using Platform::AdFormat;
using Platform::AdInfo;

Json ConvertAdInfoToExtraParams(const AdInfo& ad) {
    return Json::Object({{"adunit_id", ad.unitId},
                         {"adunit_format", ad.format},
                         {"creative_id", ad.creativeId},
                         {"publisher_revenue", ad.revenue},
                         {"network_name", ad.networkName},
                         {"network_placement_id", ad.networkPlacement},
                         {"precision", ad.revenuePrecision}});
}

Json ErrorParams(const AdError& error) {
    return Json::Object({{std::string(ParameterName_ErrorCode), error.code}});
}

// The flag lives in the handler itself, hence mutable. The connection stays after the first event,
// but later events are ignored.
template <class Info, class Handler>
ScopedConnection ConnectOnce(Signal<const Info&>& signal, Handler handler) {
    return signal.Connect([handler = std::move(handler), fired = false](const Info& info) mutable {
        if (!std::exchange(fired, true)) handler(info);
    });
}

}  // namespace

void MaxMediation::InjectDependency() {
    const auto settings = MaxMediationSettings::GetOrLoad();
    if (!settings) return Log::Fault("The mediation's settings are missing");
    AdManager::Initialize(std::make_unique<MaxMediation>(*settings));
}

MaxMediation::MaxMediation(const MaxMediationSettings& settings)
    : _network(Service<Platform::IAdNetwork>::Get()), _sdkKey(settings.sdkKey) {
    // Any platform but iOS gets the Android ids.
    const bool ios = Service<Platform::IDevice>::Get().Info().platform == Platform::RuntimePlatform::IOS;
    _banner.id = ios ? settings.bannerAdUnitIdIOS : settings.bannerAdUnitIdAndroid;
    _interstitial.id = ios ? settings.interstitialAdUnitIdIOS : settings.interstitialAdUnitIdAndroid;
    _rewardVideo.id = ios ? settings.rewardVideoAdUnitIdIOS : settings.rewardVideoAdUnitIdAndroid;
}

void MaxMediation::Initialize() {
    if (_isInitialized) return BrelAdDebug::Log("Already Initialized");
    // _isInitialized stays false until the network answers, so Initialize can run again before
    // that. Dropping the earlier connections keeps an event from being handled twice.
    EndSubscriptions();
    AdCallbacks& callbacks = AdCallbacks::Get();
    _network.onInitialized.Connect(this, &MaxMediation::OnNetworkReady);
    WatchLoads(_banner, callbacks.Banner);
    WatchShowings(_interstitial, callbacks.Interstitial);
    WatchShowings(_rewardVideo, callbacks.RewardVideo);
    _network.Events(AdFormat::Rewarded).rewarded.Connect(this, [&callbacks] {
        callbacks.RewardVideo.OnReceivedRewardEvent.Raise();
    });
    // Banners have no showing for ReportShowing to follow, so their clicks are logged from here.
    _network.Events(AdFormat::Banner).clicked.Connect(this, [] { SendAdEventLog(EventName_Click, AdType_Banner); });
    // Comes after the connections, so that a ready signal raised during the call is heard.
    _network.Initialize(_sdkKey);
}

void MaxMediation::OnNetworkReady() {
    // Set before the event is raised, so its listeners find IsInitialized true.
    _isInitialized = true;
    AdCallbacks::Get().OnInitializedEvent.Raise(true);
    // Banners are not loaded ahead; they wait for a LoadBanner call. A full-screen format without
    // an id is skipped.
    for (Unit* unit : {&_interstitial, &_rewardVideo})
        if (!unit->id.empty()) Load(*unit, {});
}

void MaxMediation::WatchLoads(Unit& unit, AdCallbacks::FormatEvents& callbacks) {
    Platform::AdEvents& events = _network.Events(unit.format);
    events.clicked.Connect(this, [&callbacks] { callbacks.OnClickedEvent.Raise(); });
    events.loaded.Connect(this, [&] {
        callbacks.OnLoadedEvent.Raise(true);
        SendAdEventLog(EventName_Load, unit.adType);
    });
    events.loadFailed.Connect(this, [&](const AdError& error) {
        callbacks.OnLoadedEvent.Raise(false);
        SendAdEventLog(EventName_Failed, unit.adType, {{}, {}, ErrorParams(error)});
    });
    callbacks.OnLoadedEvent.Subscribe(this, [this, &unit](bool loaded) {
        Reload(unit, loaded);
        // The list is swapped out before the calls, so a callback that starts another load waits
        // for the next result instead of joining this loop.
        for (const ResultCallback& callback : std::exchange(unit.loadCallbacks, {}))
            if (callback) callback(loaded);
    });
}

void MaxMediation::WatchShowings(Unit& unit, AdCallbacks::FullScreenEvents& callbacks) {
    WatchLoads(unit, callbacks);
    Platform::AdEvents& events = _network.Events(unit.format);
    events.displayed.Connect(this, [&callbacks] { callbacks.OnDisplayedEvent.Raise(true); });
    events.displayFailed.Connect(this, [&callbacks] { callbacks.OnDisplayedEvent.Raise(false); });
    events.hidden.Connect(this, [&callbacks] { callbacks.OnDismissedEvent.Raise(); });
    // Displayed or not, the advertisement is used up.
    callbacks.OnDisplayedEvent.Subscribe(this, [this, &unit](bool) { Reload(unit, false); });
}

// The US setting is an opt-out, so the flag is inverted: collection allowed means do-not-sell is
// false. The EU one is a consent and takes the flag as it is. Other regions change nothing.
void MaxMediation::SetUserPrivacyCollection(bool isEnableUserPrivacyCollection, std::string_view regionCode) {
    if (AdUtils::IsUS(regionCode))
        _network.SetDoNotSell(!isEnableUserPrivacyCollection);
    else if (AdUtils::IsEU(regionCode))
        _network.SetHasUserConsent(isEnableUserPrivacyCollection);
}

void MaxMediation::LoadBanner(BannerType, AdPosition position, ResultCallback loadCallback) {
    const bool known = position >= AdPosition::TopLeft && position <= AdPosition::BottomRight;
    // Queued before the network call, so that a result arriving during it finds the callback.
    _banner.loadCallbacks.push_back(std::move(loadCallback));
    _network.CreateBanner(_banner.id, known ? position : AdPosition::BottomCenter);
}

void MaxMediation::LoadBanner(BannerType, float x, float y, ResultCallback loadCallback) {
    _banner.loadCallbacks.push_back(std::move(loadCallback));
    _network.CreateBanner(_banner.id, Vec2{x, y});
}

void MaxMediation::Load(Unit& unit, ResultCallback loadCallback) {
    if (unit.format == AdFormat::Banner) return LoadBanner(std::move(loadCallback));
    unit.loadCallbacks.push_back(std::move(loadCallback));
    _network.Load(unit.format, unit.id);
}

void MaxMediation::Reload(const Unit& unit, bool successLoad) {
    if (&unit == &_banner) return ReloadBanner(successLoad);
    if (&unit == &_interstitial) return ReloadInterstitial(successLoad);
    ReloadRewardVideo(successLoad);
}

void MaxMediation::BackOff(Unit& unit, bool successLoad, BrelAdDebug::Caller caller) {
    // Success resets the delay; anything else waits and then loads again. Failures in a row wait
    // 2000, 4000, 8000, 16000 and then 30000 ms, since twice 16000 is 32000 and the cap is lower.
    if (successLoad) {
        unit.reloadDelayMs = MinReloadDelayMs;
        return;
    }
    BrelAdDebug::Log("ReloadDelayMs: " + ToString(unit.reloadDelayMs), BrelAdDebug::DefaultTag, caller);
    ActionManager::Instance().EnqueueWithDelay(unit.reloadDelayMs, [this, &unit] { Load(unit, {}); });
    unit.reloadDelayMs = std::min(LimitReloadDelayMs, 2 * unit.reloadDelayMs);
}

void MaxMediation::ShowInterstitial(AdEventParams adEventParams, Action onClosed) {
    if (!CanShowInterstitial()) return BrelAdDebug::LogWarning("Could not show interstitial");
    Show(_interstitial, AdCallbacks::Get().Interstitial, adEventParams, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

void MaxMediation::ShowRewardVideo(AdEventParams adEventParams, ResultCallback onRewarded) {
    if (!CanShowRewardVideo()) return BrelAdDebug::LogWarning("Could not show reward video");
    auto& callbacks = AdCallbacks::Get().RewardVideo;
    // Shared by the reward handler and the end handler. Its address also serves as the
    // subscription key, which is this showing's own.
    const auto earned = std::make_shared<bool>(false);
    callbacks.OnReceivedRewardEvent.Subscribe(earned.get(), [earned] { *earned = true; });
    Show(_rewardVideo, callbacks, adEventParams, [&callbacks, earned, onRewarded](bool displayed) {
        callbacks.OnReceivedRewardEvent.Unsubscribe(earned.get());
        if (onRewarded) onRewarded(displayed && *earned);
    });
}

// Runs one full-screen showing: locks the view, waits for either a failed display or a dismissal,
// then unlocks the view and calls onEnd once. A successful display ends nothing, because the
// advertisement is still on the screen.
void MaxMediation::Show(Unit& unit, AdCallbacks::FullScreenEvents& callbacks, const AdEventParams& params,
                        ResultCallback onEnd) {
    AdCallbacks::Get().OnLockView();
    const auto pending = std::make_shared<ResultCallback>(std::move(onEnd));
    const auto end = [&callbacks, pending](bool displayed) {
        // A raise that is already queued still reaches a handler that has been removed.
        if (!*pending) return;
        callbacks.OnDisplayedEvent.Unsubscribe(pending.get());
        callbacks.OnDismissedEvent.Unsubscribe(pending.get());
        AdCallbacks::Get().OnUnlockView();
        // Emptied before the call, so an end that arrives while the callback runs finds nothing
        // left to do. The view is already unlocked by then.
        std::exchange(*pending, nullptr)(displayed);
    };
    callbacks.OnDisplayedEvent.Subscribe(pending.get(), [end, format = unit.format](bool displayed) {
        if (format == AdFormat::Interstitial) BrelAdDebug::Log("Is interstitial displayed : " + ToString(displayed));
        if (!displayed) end(false);
    });
    callbacks.OnDismissedEvent.Subscribe(pending.get(), [end] { end(true); });
    // The reporters are connected before the network shows anything, or the displayed event could
    // be missed.
    ReportShowing(unit, params);
    _network.Show(unit.format, unit.id);
}

void MaxMediation::ReportShowing(Unit& unit, const AdEventParams& params) {
    // The copy of params shares its extra parameters, so a click that follows the revenue event
    // also carries publisher_revenue.
    const auto send = [params, adType = unit.adType](std::string_view eventName, const Json& more = {}) {
        params.InsertAdditionalParams(more);
        SendAdEventLog(eventName, adType, params);
    };
    Platform::AdEvents& events = _network.Events(unit.format);
    auto& reporters = unit.reporters;
    // Ends the last showing's reporters, which would otherwise log this showing's events with the
    // old parameters.
    reporters.clear();
    // Each event is taken once per showing. A second revenue event would insert adunit_id again,
    // which InsertAdditionalParams answers with an exception.
    reporters.push_back(ConnectOnce(events.displayed, [send](auto&) { send(EventName_Show); }));
    reporters.push_back(ConnectOnce(events.clicked, [send](auto&) { send(EventName_Click); }));
    reporters.push_back(
        ConnectOnce(events.displayFailed, [send](auto& error) { send(EventName_Failed, ErrorParams(error)); }));
    reporters.push_back(ConnectOnce(events.revenuePaid,
                                    [send](auto& ad) { send(EventName_Completed, ConvertAdInfoToExtraParams(ad)); }));
}

}  // namespace Orvane::Brel
