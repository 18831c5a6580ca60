#include "services/records/SaveWarning.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Scenes.h"
#include "services/flow/GameService.h"
#include "services/loading/LoadingController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/SystemPopupController.h"

namespace Orvane {
namespace {

using enum Platform::FileProblem;

/// A save that fails once will most likely fail again, and a disk that comes and goes would bring a box with each.
constexpr double SecondsBetweenBoxes = 60;

std::string_view TextOf(Platform::FileProblem problem) {
    // The free space is what usually runs out; the other causes need other remedies.
    switch (problem) {
        case NotPermitted: return "Toast_Save_Denied";
        case TakenByAnotherGame: return "Toast_Save_FolderTaken";
        case UnusableLink: return "Toast_Save_Link";
        default: return "Toast_Save_Failed";
    }
}

/// Whether a box opened now would be in front of the player.
bool IsInFront() {
    return !FrameLoop::IsPaused() && !FrameLoop::IsQuitRequested() && !FrameLoop::IsShuttingDown() &&
           Scenes::ActiveIndex() >= 0 && !LoadingController::Get().IsLoadingActive();
}

}  // namespace

SaveWarning& SaveWarning::Get() {
    return Global<SaveWarning>();
}

bool SaveWarning::IsTold(Platform::FileProblem problem) const {
    return problem == TakenByAnotherGame ? _toldFolderTaken : _toldFailing;
}

void SaveWarning::Failed(Platform::FileProblem problem) {
    const bool taken = problem == TakenByAnotherGame;
    if (IsTold(problem) || (_shown && (*_shown == TakenByAnotherGame) == taken)) return;
    // A taken folder is the cause of whatever fails after it.
    if (taken || _pending != TakenByAnotherGame) _pending = problem;
    if (!_isTelling) RunTask(Tell());
}

void SaveWarning::Saved() {
    _toldFailing = false;
    _savedSinceShown = true;
    if (_pending && *_pending != TakenByAnotherGame) _pending.reset();
}

bool SaveWarning::CanShow(Platform::FileProblem problem) const {
    return IsInFront() && (problem == TakenByAnotherGame || !_lastAnswered ||
                           Time::Unscaled() - *_lastAnswered >= SecondsBetweenBoxes);
}

Task<> SaveWarning::Tell() {
    _isTelling = true;
    const ScopeExit done([this] {
        _isTelling = false;
        _shown.reset();
    });
    bool again = false;
    while (_pending) {
        // A box that went with its scene waits for the next one: at least a frame.
        if (std::exchange(again, false)) co_await NextFrame();
        co_await WaitUntil([this] { return !_pending || CanShow(*_pending); });
        if (!_pending) break;
        const Platform::FileProblem problem = *_pending;
        _pending.reset();
        _shown = problem;
        _savedSinceShown = false;
        try {
            // Balls in flight and the board's clock wait for the answer.
            std::optional<TimeStop> board;
            if (Scenes::ActiveIndex() == SceneIndex::Game) board.emplace();
            co_await SystemPopupController::Alert(Localize(TextOf(problem)), "", Localize("Common_Confirm"), false);
            (problem == TakenByAnotherGame ? _toldFolderTaken : _toldFailing) = true;
            if (problem != TakenByAnotherGame) _lastAnswered = Time::Unscaled();
            if (_pending && IsTold(*_pending)) _pending.reset();
        } catch (const OperationCanceled&) {
            // Gone with its scene, unanswered: the next scene shows it, unless what it told is over.
            if (!_pending && (problem == TakenByAnotherGame || !_savedSinceShown)) _pending = problem;
            again = true;
        } catch (...) {
            // Without the screens (a test, or a fault at start-up) the log has said it; the next failure tries again.
            Log::Exception();
        }
        _shown.reset();
    }
}

}  // namespace Orvane
