#include "app/InitScene.h"

#include "analytics/splash/BrelSplash.h"
#include "app/StartUp.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/ads/AdManager.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/rules/TutorialUtils.h"
#include "services/screens/PopupController.h"
#include "services/screens/SystemPopupController.h"
#include "services/sound/SoundManager.h"

namespace Orvane {
namespace {

constexpr float TitleFadeSeconds = 0.5f;
constexpr float MinTitleScreenKeepTime = 3;
constexpr float MusicFadeSeconds = 0.6f;

Task<> NextSceneLoaded() {
    return NextRaise(Scenes::OnLoaded());
}

/// The title lies over the next scene until it has been seen long enough.
Task<> InactiveTitleScene(Handle<CanvasGroup> title) {
    co_await WhenAll(NextSceneLoaded(), DelayUnscaled(MinTitleScreenKeepTime));
    co_await Tweens::Fade(*title, 0, TitleFadeSeconds).Unscaled();
    title->GetNode().Destroy();
}

Task<> ActiveTitleScreen(Handle<CanvasGroup> title) {
    title->alpha = 0;
    title->GetNode().KeepAcrossScenes();
    // What start-up asks meanwhile has to be answered before the title can go.
    PopupController::OpenAbove(title->GetNode().Get<Canvas>());
    co_await Tweens::Fade(*title, 1, TitleFadeSeconds).Unscaled();
    InactiveTitleScene(title).Detach();
}

Task<> ActiveSplashAndTitle(Template title) {
    try {
        co_await Brel::BrelSplash::PlayAsync();
    } catch (const std::exception&) {
        // The game can do without its maker's logo.
        Log::Exception();
    }
    co_await ActiveTitleScreen(title.Instantiate<CanvasGroup>());
}

Task<> LoadFirstScreen() {
    // A player whose records were searched for again during the boot may turn out to be past the opening stages.
    if (TutorialUtils::IsSkipLobbyLevelTutorial()) co_await Managers::Boot();
    if (!TutorialUtils::IsSkipLobbyLevelTutorial()) {
        Scenes::Load(SceneIndex::Boot);
        SoundManager::Instance().PlayBGM("b_bgm_lobby", MusicFadeSeconds);
        co_return;
    }
    // This is the new player's first game, so the lobby must not send them into another.
    Prefs::SetInt("NewUser", 0);
    co_await GameService::PlayGame(EGameMode::Main);
}

}  // namespace

ORVANE_COMPONENT(InitScene, Component, _srcTitleObject)

void InitScene::OnStart() {
    // The game starts here again after an account is linked: a banner that the lobby showed must not cover the title.
    if (Brel::IAdMediation* advertisements = Brel::AdManager::Find()) advertisements->HideBanner();
    RunTask(Run());
}

Task<> InitScene::Run() {
    Task<> title = ActiveSplashAndTitle(_srcTitleObject);
    // The splash is on the screen before the tables and records are read.
    co_await NextFrame();
    for (bool started = false; !started;) {
        std::string reason;
        try {
            co_await StartUp::StartServices();
            started = true;
        } catch (const std::exception& error) {
            Log::Exception();
            reason = error.what();
        }
        // In English, since the texts may be what failed to load.
        if (!started &&
            !co_await SystemPopupController::Dialog(Text::Escape(reason), "Cannot start", "Retry", "Quit", false))
            co_return FrameLoop::RequestQuit();
    }
    co_await std::move(title);
    co_await LoadFirstScreen();
}

}  // namespace Orvane
