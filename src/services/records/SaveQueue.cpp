#include "services/records/SaveQueue.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"

namespace Orvane {
namespace {

/// A save that fails once will most likely fail again, so the player hears of it once a minute at most.
constexpr double SecondsBetweenReports = 60;

}  // namespace

SaveQueue::SaveQueue() {
    FrameLoop::On(Phase::Paused).Connect(this, &SaveQueue::Flush);
    FrameLoop::OnPause().Connect(this, &SaveQueue::Flush);
    FrameLoop::OnQuit().Connect(this, &SaveQueue::Flush);
    // Once more, for what others queued on hearing of the quit.
    FrameLoop::On(Phase::Shutdown).Connect(this, &SaveQueue::Flush);
}

SaveQueue& SaveQueue::Get() {
    return Global<SaveQueue>();
}

Task<bool> SaveQueue::Add(Job job) {
    const Completion<bool> succeeded;
    _queueSave.push_back({std::move(job), succeeded});
    if (_isRunningSaveLoop) {
        Log::Info("Already save running");
    } else {
        RunTask(RunLoop());
    }
    return WhenIdle(succeeded);
}

Task<> SaveQueue::RunLoop() {
    _isRunningSaveLoop = true;
    Log::Info("Start save loop");
    while (!_queueSave.empty() || _isInJob) {
        if (!_isInJob) co_await RunNext();
        co_await NextFrame();
    }
    _isRunningSaveLoop = false;
    Log::Info("Finish loop");
}

Task<> SaveQueue::RunNext() {
    const Entry entry = std::move(_queueSave.front());
    _queueSave.pop_front();
    _isInJob = true;
    try {
        co_await entry.job();
        entry.succeeded.TrySetResult(true);
    } catch (const Platform::FileError& error) {
        Log::Exception();
        ReportFailure(error.Problem());
        entry.succeeded.TrySetResult(false);
    } catch (...) {
        Log::Exception();
        ReportFailure(Platform::FileProblem::Other);
        entry.succeeded.TrySetResult(false);
    }
    _isInJob = false;
}

void SaveQueue::ReportFailure(Platform::FileProblem problem) {
    const double now = Time::Unscaled();
    if (_lastReported && now - *_lastReported < SecondsBetweenReports) return;
    _lastReported = now;
    try {
        // The free space is what usually runs out; a folder that the game may not write in needs another remedy.
        ToastMessage::Message(
            Localize(problem == Platform::FileProblem::NotPermitted ? "Toast_Save_Denied" : "Toast_Save_Failed"));
    } catch (...) {
        // Without the screens (a test, or a fault at start-up) the log has said it.
        Log::Exception();
    }
}

void SaveQueue::Flush() {
    while (!_queueSave.empty() && !_isInJob) RunTask(RunNext());
}

Task<bool> SaveQueue::WhenIdle(Completion<bool> succeeded) const {
    while (_isRunningSaveLoop) co_await NextFrame();
    co_return co_await succeeded.Wait();
}

}  // namespace Orvane
