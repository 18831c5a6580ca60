/*
 * Binds service interfaces to the objects behind them, then starts the subsystems in a fixed
 * sequence. ConnectFloors and RunLoadHooks are separate, so a caller can finish the bindings
 * before a load hook runs.
 */
#include "app/Wiring.h"

#include "analytics/backend/FirebaseFunctionManager.h"
#include "analytics/events/EventLogManager.h"
#include "analytics/notifications/LocalNotificationManager.h"
#include "engine/core/Service.h"
#include "engine/ui/Pointer.h"
#include "lobby/settings/UISettingPopup.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/MaxMediation.h"
#include "popups/GamePopups.h"
#include "popups/shop/PurchaseScreens.h"
#include "services/rules/StageDifficulty.h"
#include "services/screens/AndroidBackButtonManager.h"
#include "services/sound/SoundManager.h"

namespace Orvane {

void ConnectFloors() {
    // One line each, by the floor that declares the interface: Service<IThing>::Emplace<Thing>();
    Service<IGameEvents>::Provide(EventLogManager::Instance());
    Service<IGameBackend>::Provide(FirebaseFunctionManager::Instance());
    Service<IGameAdvertisements>::Provide(AdController::Get());
    UI::ProvideGamePopups();
    // These two name a type for the service to build, where the calls above hand over an object
    // that already exists.
    Service<UI::IPurchaseScreens>::Emplace<UI::PurchaseScreens>();
    Service<UI::ISettingsScreen>::Emplace<UI::SettingsScreen>();
}

void RunLoadHooks() {
    Pointer::Start();
    AndroidBackButtonManager::Initialize();
    // The returned reference is dropped: the call matters only for having the instance exist from
    // this step on.
    SoundManager::Instance();
    StageDifficultyInfoProvider::Initialize();
    EventLogManager::InitializeSetting();
    LocalNotificationManager::InitNotification();
    AdController::InitializeOnLoad();
    AdvertisementSettings::AdvertisementSetting();
    Brel::MaxMediation::InjectDependency();
}

}  // namespace Orvane
