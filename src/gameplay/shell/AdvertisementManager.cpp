/*
 * Chooses the moments for interstitial and app-open advertisements, with the opportunities counted
 * in the preferences. A caller requests an interstitial and can await its closing, while an
 * app-open one is tried on each resume that the listener from Init reports. Each format has its
 * own threshold and cycle. They share one flag, which holds app-open ones back while an
 * interstitial is awaited.
 */
#include "gameplay/shell/AdvertisementManager.h"

#include "analytics/events/EventLogManager.h"
#include "engine/core/Math.h"
#include "engine/core/ScopeExit.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/AdEventListenerView.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/shop/ShopController.h"
#include "platform/Preferences.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"

namespace Orvane {
namespace {

constexpr std::string_view InterstitialCountKey = "InterstitialCount";
constexpr std::string_view AppOpenCountKey = "AppOpenCount";

/// A player gets there by stages, or by an endless score of `scorePerLevel` for each.
bool HasReached(int level, int scorePerLevel) {
    return GameService::UserInfo::StageLevel() >= level || Managers::Data().BestScore >= scorePerLevel * level;
}

bool IsInterstitialUnlocked() {
    constexpr int ScorePerLevel = 4, LastUndisturbedStage = 10, StageMatch = 0;
    return HasReached(CommonStaticValue::GetLevelUnlockAdvertisement(), ScorePerLevel) &&
           (GameService::UserInfo::StageLevel() > LastUndisturbedStage ||
            EventLogManager::Instance().LastedLogPlace() != StageMatch);
}

bool IsAppOpenUnlocked() {
    constexpr int ScorePerLevel = 5;
    return HasReached(CommonStaticValue::GetLevelUnlockAdvertisementAppOpen(), ScorePerLevel);
}

/// Counts an opportunity, and answers whether it is the last of its cycle.
bool InterstitialCountCheck() {
    // With a cycle of 3 the stored count runs 1, 2, 3: the first two calls answer false, the third
    // answers true and starts again at 1.
    const int count = Prefs::GetInt(InterstitialCountKey, 1);
    const bool due = count >= CommonStaticValue::GetValueInterstitialCycle();
    Prefs::SetInt(InterstitialCountKey, due ? 1 : count + 1);
    return due;
}

}  // namespace

void AdvertisementManager::Init() {
    // A second listener would count every resume twice.
    if (_objEventListener) return;
    Node& listener = Node::Create("@AdPauseEventListener");
    listener.Add<AdEventListenerView>().onPauseEvent.Connect(this, &AdvertisementManager::OnPauseEvent);
    listener.KeepAcrossScenes();
    _objEventListener = listener;
}

void AdvertisementManager::OnPauseEvent(bool isPause) {
    if (!isPause) ShowAppOpen(false);
}

Task<bool> AdvertisementManager::ShowInterstitial(std::string placement) {
    if (BuffUtils::CheckValid(EBuff::RemoveAds)) co_return true;
    if (!IsInterstitialUnlocked() || !Brel::AdManager::IsInitialized()) co_return false;
    // The count check stands last because it changes the stored count: an opportunity at which
    // nothing could be shown must not use up part of the cycle.
    if (!Brel::AdManager::Instance().CanShowInterstitial() || !InterstitialCountCheck()) co_return false;
    co_return co_await Uninterrupted(AwaitInterstitial(std::move(placement)));
}

Task<bool> AdvertisementManager::AwaitInterstitial(std::string placement) {
    _isAppOpenDisable = true;
    // Lives as long as the coroutine, so the flag stays set across the wait below and is cleared
    // even if showing throws.
    const ScopeExit enable([this] { _isAppOpenDisable = false; });
    const Completion<bool> closed;
    Brel::AdManager::Instance().ShowInterstitial(AdController::EventParams(std::move(placement)),
                                                 [closed] { closed.TrySetResult(true); });
    Prefs::SetInt("ShowInterstitial", 1);
    co_return co_await closed.Wait();
}

void AdvertisementManager::ShowAppOpen(bool ignoreCount) {
    // A purchase mark of 1 is used up here, and this opportunity ends uncounted.
    if (Prefs::GetInt(ShopController::PurchasingKey) == 1) return Prefs::SetInt(ShopController::PurchasingKey, 0);
    if (BuffUtils::CheckValid(EBuff::RemoveAds) || _isAppOpenDisable || !IsAppOpenUnlocked()) return;
    const std::string unitId = AdController::AppOpenUnitId();
    if (unitId.empty()) return;

    // Stored before the network is asked, so resumes without a loaded advertisement count too.
    // With a cycle of 3, the first resume stores 2 and stops; the second stores 3 and may show.
    const int count = SaturatingAdd(Prefs::GetInt(AppOpenCountKey, 1), 1);
    Prefs::SetInt(AppOpenCountKey, count);
    auto& network = Service<Platform::IAdNetwork>::Get();
    if (!network.IsReady(Platform::AdFormat::AppOpen, unitId)) return AdController::LoadAppOpenAd();
    if (!ignoreCount && count < CommonStaticValue::GetValueAppOpenCycle()) return;
    network.Show(Platform::AdFormat::AppOpen, unitId);
    // A showing that ignores the cadence leaves the raised count in place and starts no new cycle.
    if (!ignoreCount) Prefs::SetInt(AppOpenCountKey, 1);
}

}  // namespace Orvane
