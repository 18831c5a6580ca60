/*
 * Loads the player on set-up and after each restart: the tables first, then the texts, the stage
 * difficulty, the sign-in if asked for, and the records last.
 */
#include "support/services/PlayerTest.h"

#include "engine/core/Log.h"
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
    bool stepFailed = false;
    // A failed step is recognised by this exact log text, so the listener must exist before the
    // load begins, and rewording the message would leave loaded true.
    const Log::Listener listener([&](LogLevel level, std::string_view message) {
        stepFailed = stepFailed || (level == LogLevel::Error && message == "Not every record could be loaded");
    });
    answered = Await(UserDataReader::InitializeOnLoad(std::string(PlayerId)));
    loaded = answered && !stepFailed;
}

}  // namespace Orvane
