#include "support/services/PlayerTest.h"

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
    loaded = Await(UserDataReader::InitializeOnLoad(std::string(PlayerId)));
}

}  // namespace Orvane
