#include <gmock/gmock.h>

#include "analytics/splash/BrelSplash.h"
#include "app/Wiring.h"
#include "engine/core/Assets.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "services/flow/GameService.h"
#include "services/records/PlayerOptions.h"
#include "services/records/UserDataReader.h"
#include "services/screens/SystemPopupController.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

using Platform::Facility;

class InitSceneTest : public PlatformTest {
protected:
    static void ShowTitle() {
        Scenes::SetList({"TitleScene", "LobbyScene", "GameScene", "BootScene"});
        ConnectFloors();
        RunLoadHooks();
        Scenes::Load(SceneIndex::Title);
    }

    static bool ReachesFirstGame() {
        return StepUntil([] { return GameService::Session().PlayingGame; }, 20);
    }
};

TEST_F(InitSceneTest, AFailedStepGivesItsReasonAndCanBeTriedAgain) {
    const std::string tables = Assets::Read("zip.zip");
    WriteAsset("zip.zip", "damaged");
    ShowTitle();
    ASSERT_TRUE(StepUntil([] { return Scenes::FindComponent<SystemPopupView>() != nullptr; }, 20));
    const auto& alert = *Scenes::FindComponent<SystemPopupView>();
    EXPECT_THAT(alert.textMessage->GetText(), testing::HasSubstr("tables could not be loaded"));

    WriteAsset("zip.zip", tables);
    alert.btnOkay->Click();
    EXPECT_TRUE(ReachesFirstGame());
}

TEST_F(InitSceneTest, GoesOnWithoutASplashThatFails) {
    WriteAsset("resources/" + std::string(Brel::SplashResource::Path) + ".xml", "<Node/>");
    ShowTitle();
    EXPECT_TRUE(ReachesFirstGame());
    EXPECT_TRUE(WasLogged("SplashResource"));
}

TEST_F(InitSceneTest, AnEmptyStoredPlayerIdIsReplaced) {
    PlayerOptions::UUIDEmptyUser.Set(true);
    ShowTitle();
    ASSERT_TRUE(ReachesFirstGame());
    EXPECT_THAT(PlayerOptions::UUID(), testing::SizeIs(36));
    EXPECT_EQ(GameService::Session().PlayerId, PlayerOptions::UUID());
}

TEST_F(InitSceneTest, ADeviceThatLostItsIdentityGoesOnAsThePlayerWhoseRecordsAreThere) {
    ShowTitle();
    ASSERT_TRUE(ReachesFirstGame());
    const std::string player = GameService::Session().PlayerId;
    GameService::UserData().stageLevel = 12;
    ASSERT_TRUE(Await(GameService::SaveAllData()));

    Restart();
    std::filesystem::remove(DataFolder() / "device-id");
    std::filesystem::remove(DataFolder() / "device-id.copy");
    ShowTitle();
    ASSERT_TRUE(StepUntil(UserDataReader::IsInitialized, 20));
    EXPECT_EQ(GameService::Session().PlayerId, player);
    EXPECT_EQ(GameService::UserInfo::StageLevel(), 12);
}

TEST_F(InitSceneTest, NotificationsNeedThePermissionAndThePlayersOwnChoice) {
    for (const auto& [chosen, permitted] : {std::pair{true, true}, {false, true}, {true, false}}) {
        PlayerOptions::NOTIFICATION.Set(chosen);
        permitted ? Mend(Facility::NotificationPermission) : Fail(Facility::NotificationPermission);
        ShowTitle();
        ASSERT_TRUE(ReachesFirstGame());
        EXPECT_EQ(PlayerOptions::NOTIFICATION.Get(), chosen && permitted);
        Restart();
    }
}

}  // namespace
}  // namespace Orvane
