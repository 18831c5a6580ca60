#include "support/services/PlayerTest.h"

#include "foundation/identity/SocialPlatformManager.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/rules/StageDifficulty.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/TablesTest.h"

namespace Orvane {

void PlayerTest::LoadPlayer() {
    TablesTest::RestoreTables();
    LocalizationManager::Instance().SettingLocalizationContainer(Tables().Localization);
    StageDifficultyInfoProvider::Initialize();
    GameService::Session().PlayerId = PlayerId;
    if (signInFirst) Await(SocialPlatformManager::Login());
    loaded = Await(UserDataReader::InitializeOnLoad(std::string(PlayerId)));
}

}  // namespace Orvane
