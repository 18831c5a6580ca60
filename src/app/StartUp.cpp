#include "app/StartUp.h"

#include "foundation/connectivity/BrelInternet.h"
#include "foundation/crypto/Crypto.h"
#include "foundation/identity/AppTrackingTransparency.h"
#include "foundation/identity/BrelUUID.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "platform/Preferences.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/localisation/TextFiltering.h"
#include "services/records/PlayerOptions.h"
#include "services/screens/AndroidBackButtonManager.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableLoading.h"

namespace Orvane::StartUp {
namespace {

/// An id that the game has generated is kept, even if the device starts to report one.
std::string ChoosePlayerId() {
    std::string id = PlayerOptions::UUIDEmptyUser.Get() ? PlayerOptions::UUID() : Brel::BrelUUID::GetUniqueId();
    if (id.empty()) {
        id = Brel::Crypto::NewGuid();
        PlayerOptions::SetUUID(id);
        PlayerOptions::UUIDEmptyUser.Set(true);
    }
    return id;
}

}  // namespace

Task<> StartServices() {
    // A tutorial that was cut short by quitting must not keep the back key.
    Prefs::SetInt(AndroidBackButtonManager::TutorialingKey, 0);

    co_await LoadAllDataCenter();
    LocalizationManager::Instance().SettingLocalizationContainer(Tables().Localization);
    TextFiltering::Instance().RegisterBannedWordTableData(Tables().BannedWord);

    co_await SocialPlatformManager::Login();
    const std::string userId = GameService::Session().PlayerId = ChoosePlayerId();
    co_await UserDataReader::InitializeOnLoad(userId);
    DataStorageManager::Instance().StartSaveAllCloudAsync().Detach();

    Report(&IGameEvents::LogItemTrace, "item_charge");
    Brel::BrelInternet::StaticShared().StartCheckingLoop();
    AppTrackingTransparency::CheckAppTrackingTransparency();
}

}  // namespace Orvane::StartUp
