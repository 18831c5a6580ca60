/*
 * Runs the whole start-up from the title scene to the first game or the home screen on a simulated
 * device, with assets, identity, backend or permissions spoilt beforehand. Tests prepare the
 * fault, call ShowTitle, which loads the scene that sets everything going, and then step until a
 * condition holds or a time limit ends the wait. Saved records and preferences outlive Restart,
 * while the scenes and the session are built again. A test that restarts must therefore save first
 * and show the title again.
 */
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "analytics/splash/BrelSplash.h"
#include "app/Wiring.h"
#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/identity/BrelUUID.h"
#include "platform/Device.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerOptions.h"
#include "services/records/UserDataReader.h"
#include "services/screens/SystemPopupController.h"
#include "support/engine/Finger.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

using Platform::Facility;

class InitSceneTest : public PlatformTest {
protected:
    // Sets up the scene list, floors and load hooks before loading, since the title begins the
    // start-up as soon as it is there.
    static void ShowTitle() {
        Scenes::SetList({"TitleScene", "LobbyScene", "GameScene", "BootScene"});
        ConnectFloors();
        RunLoadHooks();
        Scenes::Load(SceneIndex::Title);
    }

    /// The title is fully shown before the next scene loads, and fades out when both that scene is there and it has
    /// been seen for three seconds.
    static void ExpectTitleTimes(bool slowStart) {
        ShowTitle();
        // Negative means not yet seen. Each time is taken only once, at the first moment its
        // condition holds.
        double shown = -1, loaded = -1, leaving = -1;
        // The scoped connection ends with this function, so the callback cannot outlive the local
        // variables it refers to.
        const ScopedConnection watch{Scenes::OnLoaded().Connect([&] {
            if (loaded < 0 && Scenes::ActiveIndex() != SceneIndex::Title) loaded = Time::Unscaled();
        })};
        ASSERT_TRUE(StepUntil(
            [&] {
                const Node* title = Scenes::Find("Title");
                // A missing title ends the wait only if its fade-out was seen. Before it appears,
                // or if it vanishes without fading, the wait goes on to the 40-second limit and
                // fails.
                if (!title) return leaving >= 0;
                const float alpha = title->Get<CanvasGroup>().alpha;
                if (shown < 0 && alpha == 1) shown = Time::Unscaled();
                if (shown >= 0 && leaving < 0 && alpha < 1) leaving = Time::Unscaled();
                return false;
            },
            40))
            << shown << " " << loaded << " " << leaving << " " << Time::Unscaled();
        ASSERT_GE(loaded, shown) << "the next scene came before the title was fully shown";
        EXPECT_EQ(loaded - shown > 3, slowStart);
        // If the title is fully shown at 1 and the next scene loads at 2, it leaves at 4; if the
        // scene loads at 10, it leaves at 10.
        EXPECT_NEAR(leaving, std::max(loaded, shown + 3), 0.05);
    }

    // Fits only a new player, who is led straight into a game. Tests with a saved stage level wait
    // for another sign, such as the home screen.
    static bool ReachesFirstGame() {
        return StepUntil([] { return GameService::Session().PlayingGame; }, 20);
    }
};

TEST_F(InitSceneTest, AFailedStepGivesItsReasonOverTheSplashAndCanBeTriedAgain) {
    // Kept aside so that the same tables can be put back before the retry.
    const std::string tables = Assets::Read("zip.zip");
    WriteAsset("zip.zip", "damaged");
    ShowTitle();
    ASSERT_TRUE(StepUntil([] { return Scenes::FindComponent<SystemPopupView>() != nullptr; }, 20));
    const auto& alert = *Scenes::FindComponent<SystemPopupView>();
    EXPECT_THAT(alert.textMessage->GetText(), testing::HasSubstr("tables could not be loaded"));

    WriteAsset("zip.zip", tables);
    StepSeconds(1);
    // Okay on the alert runs the failed step again, which now finds the sound tables.
    Finger::Tap(*alert.btnOkay);
    EXPECT_TRUE(ReachesFirstGame());
}

TEST_F(InitSceneTest, GoesOnWithoutASplashThatFails) {
    // The splash template is replaced by one without the parts it needs, so loading it fails; that
    // is logged and the start-up goes on.
    WriteAsset("resources/" + std::string(Brel::SplashResource::Path) + ".xml", "<Node/>");
    ShowTitle();
    EXPECT_TRUE(ReachesFirstGame());
    EXPECT_TRUE(WasLogged("SplashResource"));
}

TEST_F(InitSceneTest, TheTitleLiesOverTheNextSceneUntilThreeSecondsAfterItsFadeIn) {
    ExpectTitleTimes(false);
}

TEST_F(InitSceneTest, TheTitleLeavesAtOnceWhenTheNextSceneComesAfterItsThreeSeconds) {
    // A backend that never answers holds the start-up back long past the title's three seconds.
    Stall(Facility::Backend);
    ExpectTitleTimes(true);
}

TEST_F(InitSceneTest, AnEmptyStoredPlayerIdIsReplaced) {
    // Marks an id as stored while none has been written, the state in which an empty id would be
    // taken for the player's.
    PlayerOptions::UUIDEmptyUser.Set(true);
    ShowTitle();
    ASSERT_TRUE(ReachesFirstGame());
    // 36 characters is the length of a UUID written with its hyphens.
    EXPECT_THAT(PlayerOptions::UUID(), testing::SizeIs(36));
    EXPECT_EQ(GameService::Session().PlayerId, PlayerOptions::UUID());
}

TEST_F(InitSceneTest, ADeviceThatLostItsIdentityGoesOnAsThePlayerWhoseRecordsAreThere) {
    ShowTitle();
    ASSERT_TRUE(ReachesFirstGame());
    const std::string player = GameService::Session().PlayerId;
    GameService::UserData().stageLevel = 12;
    // The restarts below drop what is only in memory, so level 12 must be saved to be found again.
    ASSERT_TRUE(Await(GameService::SaveAllData()));

    // Replaces both copies together, so neither still holds the old id. An empty argument leaves
    // both files missing.
    const auto ids = [&](const std::string& id) {
        for (const char* name : {"device-id", "device-id.copy"}) {
            std::filesystem::remove(DataFolder() / name);
            if (!id.empty()) std::ofstream(DataFolder() / name) << id << '\n';
        }
    };
    struct Case {
        const char* what;
        std::function<void()> lose;
        // True where the device works out the same id again by itself. In the other cases the id
        // has to come from the saved records.
        bool deviceKnowsIt;
    };
    const std::vector<Case> cases{
        {"both of its files lost", [&] { ids(""); }, true},
        {"both of its files holding another id", [&] { ids("0123456789abcdef0123456789abcdef"); }, false},
        {"the device giving none and the preferences lost",
         [&] {
             // The device stays broken from here on, which is harmless only because this is the
             // last case. A case added after it would have to mend the device.
             Fail(Facility::DeviceId);
             PlayerOptions::UUIDEmptyUser.Set(false);
         },
         false},
    };
    for (const Case& each : cases) {
        // The loss comes after the restart and before the title, so the new start-up is the first
        // to meet it.
        Restart();
        each.lose();
        ShowTitle();
        ASSERT_TRUE(StepUntil(UserDataReader::IsInitialized, 20)) << each.what;
        EXPECT_EQ(GameService::Session().PlayerId, player) << each.what;
        EXPECT_EQ(GameService::UserInfo::StageLevel(), 12) << each.what;
        if (each.deviceKnowsIt) EXPECT_EQ(Brel::BrelUUID::GetUniqueId(), player) << each.what;
    }
    // Looks at the state the last case leaves: its cleared flag is set again and the recovered id
    // is stored.
    EXPECT_TRUE(PlayerOptions::UUIDEmptyUser.Get());
    EXPECT_EQ(PlayerOptions::UUID(), player);
}

TEST_F(InitSceneTest, AVersionBelowTheRequiredOneIsSentToTheStoreAndClosed) {
    ShowTitle();
    ASSERT_TRUE(ReachesFirstGame());
    GameService::UserData().stageLevel = 12;
    ASSERT_TRUE(Await(GameService::SaveAllData()));

    const Platform::DeviceInfo device = Service<Platform::IDevice>::Get().Info();
    // An equal version passes without an alert. One more part makes a version higher, so with 1.2
    // installed, 1.2.1 would call for an update.
    for (const std::string& required : {device.appVersion, device.appVersion + ".1", std::string("999.0")}) {
        Desktop().PublishRemoteValue("update_version", required);
        Restart();
        ShowTitle();
        // The saved level 12 leads to the home screen and not into a first game.
        ASSERT_TRUE(StepUntil([] { return Scenes::Find("UIHome") != nullptr; }, 20)) << required;
        StepSeconds(1);
        const SystemPopupView* alert = Scenes::FindComponent<SystemPopupView>();
        if (required == device.appVersion) {
            EXPECT_EQ(alert, nullptr);
            continue;
        }
        ASSERT_NE(alert, nullptr) << required;
        EXPECT_EQ(alert->textMessage->GetText(), Localize("Common_NeedUpdate_Text"));
        // The alert alone must not close the game; only the tap does, after opening the store
        // page.
        EXPECT_FALSE(FrameLoop::IsQuitRequested());
        // Earlier rounds have opened the store page too, and the check below expects exactly one
        // address.
        Recorded().openedUrls.clear();
        Finger::Tap(*alert->btnOkay);
        StepFrames(2);
        EXPECT_THAT(Recorded().openedUrls, testing::ElementsAre("market://details?id=" + device.appIdentifier));
        EXPECT_TRUE(FrameLoop::IsQuitRequested()) << required;
    }
}

TEST_F(InitSceneTest, NotificationsNeedThePermissionAndThePlayersOwnChoice) {
    for (const auto& [chosen, permitted] : {std::pair{true, true}, {false, true}, {true, false}}) {
        PlayerOptions::NOTIFICATION.Set(chosen);
        permitted ? Mend(Facility::NotificationPermission) : Fail(Facility::NotificationPermission);
        ShowTitle();
        ASSERT_TRUE(ReachesFirstGame());
        // Start-up writes the result back: a player who chose notifications but lacks the
        // permission ends with the option turned off.
        EXPECT_EQ(PlayerOptions::NOTIFICATION.Get(), chosen && permitted);
        Restart();
    }
}

}  // namespace
}  // namespace Orvane
