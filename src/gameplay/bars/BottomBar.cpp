/*
 * Holds the game still while the pause popup is open and carries out a give-up from it. Pause owns
 * the time stop and releases it however it ends; GiveUp, called by the popup, takes a different
 * way out for a daily challenge, an endless run and a stage.
 */
#include "gameplay/bars/BottomBar.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/GameEnd.h"
#include "gameplay/board/Interstitial.h"
#include "gameplay/shell/IShellPopups.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/GameResultProcessors.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"

namespace Orvane {
namespace {

/// Leaves for the lobby; the run stays saved.
Task<> LeaveRun() {
    // The turn must not go on behind the cover, where the game no longer counts as endless.
    GM::Inst().StopAllRoutines();
    GM::Inst().SetEnabled(false);
    co_await ShowBoardInterstitial();
    DataManager& data = Managers::Data();
    data.SaveCustomStorage(true).Detach();
    // A run that equals the best score is recorded too.
    if (GM::Inst().Line() >= data.BestScore) data.RecordEndlessLeaderboard();
    GameService::OnGameEnd({.gameResultType = GameResultType::InfinityStop}, 2, true);
    GameEnd::GoHome();
}

}  // namespace

ORVANE_COMPONENT(BottomBar, Component, _btnPause, _wideScale)

void BottomBar::OnCreate() {
    _btnPause->onClick.Connect(this, &BottomBar::OnClickPauseBtn);
}

void BottomBar::SetWide(bool wide) {
    GetNode().SetScale(wide ? _wideScale : 1);
}

void BottomBar::OnClickPauseBtn() {
    // The time stop doubles as the sign that a pause is running, so a second tap opens no second
    // popup.
    if (!_timeStop && !GM::Inst().End().IsDecided()) RunTask(Pause());
}

Task<> BottomBar::Pause() {
    _timeStop.emplace();
    // Runs on every way out of the coroutine. GiveUp may have released the stop already; resetting
    // it again does nothing.
    const ScopeExit resume([this] { _timeStop.reset(); });
    Time::SetScale(1);  // A pause ends the speed-up.

    const bool closedByGiveUp =
        co_await Service<IShellPopups>::Get().ShowPause([bar = Handle(this)] { return bar->GiveUp(); });
    // The setting may have changed while the popup was open, so it is read again.
    GM::Inst().Balls().SetLaunchType(static_cast<Define::LaunchType>(Prefs::GetInt("LaunchType", 1)));
    // The tap that closed the popup must not reach a running board.
    if (!closedByGiveUp) co_await NextFrame();
}

Task<bool> BottomBar::GiveUp() {
    if (const GameSession& session = GameService::Session(); session.PlayGameMode == EGameMode::DailyChallenge) {
        const auto processor = session.resultProcessor;
        const bool ended = co_await processor->GameGiveUp({}, Localize("DailyChallenge_GiveUp_Message"), 0);
        if (ended) GM::Inst().GameActive(false);
        co_return ended;
    }
    // Time runs again for what follows, while the closed play gate keeps the board from taking
    // shots.
    _timeStop.reset();
    const Handle<GM> gm = &GM::Inst();
    const bool couldPlay = std::exchange(gm->CanPlay, false);
    if (Managers::Data().IsInfinity) {
        co_await LeaveRun();
        co_return true;
    }
    const bool playsOn = co_await gm->End().SendResultGameStop();
    // The handle is empty if the board is gone by now. The gate reopens if it was open before or
    // was opened during the wait, and otherwise stays shut.
    if (playsOn && gm) gm->CanPlay = gm->CanPlay || couldPlay;
    co_return playsOn;
}

}  // namespace Orvane
