#include "app/StartUp.h"

#include "analytics/backend/FirebaseCore.h"
#include "analytics/consent/UserAgreementServiceCustomManager.h"
#include "analytics/events/EventLogManager.h"
#include "analytics/notifications/BrelNotificationManager.h"
#include "engine/core/Format.h"
#include "engine/core/Wait.h"
#include "foundation/connectivity/BrelInternet.h"
#include "foundation/crypto/Crypto.h"
#include "foundation/identity/AppTrackingTransparency.h"
#include "foundation/identity/BrelUUID.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/shop/IAPController.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/config/GameConfig.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/localisation/TextFiltering.h"
#include "services/records/PlayerOptions.h"
#include "services/records/UserDataReader.h"
#include "services/screens/AndroidBackButtonManager.h"
#include "services/screens/SystemPopupController.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableLoading.h"

namespace Orvane::StartUp {
namespace {

/// An id that the game has generated is kept, even if the device starts to report one. A device whose identity is new
/// to a data folder that holds one player's records goes on as that player.
std::string ChoosePlayerId() {
    const std::string given =
        PlayerOptions::UUIDEmptyUser.Get() ? PlayerOptions::UUID() : Brel::BrelUUID::GetUniqueId();
    std::string id = UserDataReader::RecoverPlayerId(given);
    if (id.empty()) id = Brel::Crypto::NewGuid();
    // An id that the device did not give is kept, as one that the game has generated.
    if (given.empty()) {
        PlayerOptions::SetUUID(id);
        PlayerOptions::UUIDEmptyUser.Set(true);
    }
    return id;
}

/// Asks the player nothing: it makes the policies ready for the screens that link to them.
Task<> CheckUserAgreement() {
    try {
        co_return co_await UserAgreementServiceCustomManager::Instance().Create();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    co_await SystemPopupController::Alert("어드민 페이지에서 게임 정책설정을 해야합니다.", "", "Ok", false);
}

/// A permission does not undo the player's own choice, in the settings, to do without notifications.
Task<> CheckNotificationPermission() {
    const bool granted = co_await Brel::BrelNotificationManager::RequestPermission();
    PlayerOptions::NOTIFICATION.Set(granted && PlayerOptions::NOTIFICATION.Get());
}

void StartAppsflyer() {
    constexpr int TrackingAnswerSeconds = 60;
    constexpr std::string_view Missing =
        "<color=cyan>[GameConfig]</color> <color=red>{0}</color> is empty\nPlease check [Orvane/GameConfig]";
    const auto config = GameConfig::GetOrLoad();
    if (config->appleAppStoreId.empty()) Log::Warning(Format(Missing, "AppleAppStoreId"));
    if (config->appsflyerDevKey.empty()) Log::Warning(Format(Missing, "AppsflyerDevKey"));

    auto& attribution = Service<Platform::IAttribution>::Get();
    attribution.SetDebugOutput(false);
    attribution.Initialize(config->appsflyerDevKey, config->appleAppStoreId);
    attribution.WaitForTrackingAuthorization(TrackingAnswerSeconds);
    attribution.Start();
}

Task<> StartBackend() {
    co_await FirebaseCore::Initialize();
    co_await FirebaseCore::CrashlyticsInit();
}

/// The game can be played without an outside service that does not answer.
Task<> UnlessSilent(Task<> step) {
    constexpr float PatienceSeconds = 15;
    try {
        co_await WithTimeout(std::move(step), PatienceSeconds);
    } catch (const TimeoutError&) {
        Log::Exception();
    }
}

}  // namespace

Task<> StartServices() {
    // A tutorial that was cut short by quitting must not keep the back key.
    Prefs::SetInt(AndroidBackButtonManager::TutorialingKey, 0);

    co_await LoadAllDataCenter();
    LocalizationManager::Instance().SettingLocalizationContainer(Tables().Localization);
    TextFiltering::Instance().RegisterBannedWordTableData(Tables().BannedWord);

    co_await UnlessSilent(IgnoreResult(SocialPlatformManager::Login()));
    const bool hadGeneratedId = PlayerOptions::UUIDEmptyUser.Get();
    const std::string userId = GameService::Session().PlayerId = ChoosePlayerId();
    IAPController::Instance().Initialize().Detach();
    co_await UnlessSilent(StartBackend());
    co_await UserDataReader::InitializeOnLoad(userId);
    DataStorageManager::Instance().StartSaveAllCloudAsync().Detach();

    EventLogManager& events = EventLogManager::Instance();
    events.SetUserId(userId);
    events.LogItemTrace("item_charge");
    Brel::BrelInternet::StaticShared().StartCheckingLoop();
    co_await CheckUserAgreement();
    co_await CheckNotificationPermission();
    AppTrackingTransparency::CheckAppTrackingTransparency();
    StartAppsflyer();
    Brel::AdManager::Instance().SetUserPrivacyCollection(true, Service<Platform::IDevice>::Get().Info().locale.region);

    events.LogSessionStart();
    events.LogSessionAppStart();
    if (!hadGeneratedId && PlayerOptions::UUIDEmptyUser.Get())
        EventLogManager::Send("uuid_empty_user", Json::Object(), Brel::LoggerOptions::GoogleCloudLogging);
}

}  // namespace Orvane::StartUp
