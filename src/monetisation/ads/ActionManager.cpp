/*
 * Moves work between threads for the advertisement code. Foreground actions go into a locked queue
 * that the frame loop empties one at a time, while background actions each get an asynchronous
 * task that stops at a gate until the application is not paused.
 */
#include "monetisation/ads/ActionManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "monetisation/ads/AdUtils.h"

namespace Orvane::Brel {

ActionQueue::~ActionQueue() {
    // The gate must open first: destroying a future from std::async waits for its task, and a
    // worker held at the gate would never finish. The mutex is not held during that wait, because
    // the workers need it to pass the gate.
    ResumeBackgroundAction();
    _workers.clear();
}

void ActionQueue::Enqueue(Action action, bool isForegroundAction) {
    const std::scoped_lock lock(_mutex);
    if (isForegroundAction) return _foreground.push_back(std::move(action));
    // Only finished workers are dropped, since erasing the future of a running one would block
    // here with the mutex held.
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (action)
        _workers.push_back(std::async(std::launch::async, &ActionQueue::RunBehindGate, this, std::move(action)));
}

bool ActionQueue::IsForegroundActionEmpty() const {
    const std::scoped_lock lock(_mutex);
    return _foreground.empty();
}

Action ActionQueue::DequeueForegroundAction() {
    const std::scoped_lock lock(_mutex);
    if (_foreground.empty()) return {};
    Action action = std::move(_foreground.front());
    _foreground.pop_front();
    return action;
}

void ActionQueue::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
    _gate.notify_all();
}

// The lock ends before the action runs, so the action may enqueue others. A pause holds back those
// still at the gate and doesn't stop one that has passed it.
void ActionQueue::RunBehindGate(const Action& action) {
    {
        std::unique_lock lock(_mutex);
        _gate.wait(lock, [this] { return !_paused; });
    }
    Guarded(action);
}

ActionManager::ActionManager() {
    FrameLoop::On(Phase::Update).Connect(this, &ActionManager::RunNext);
    FrameLoop::OnPause().Connect(
        this, [this](bool paused) { paused ? _queue.PauseBackgroundAction() : _queue.ResumeBackgroundAction(); });
}

ActionManager& ActionManager::Instance() {
    return Global<ActionManager>();
}

void ActionManager::EnqueueWithDelay(int milliSeconds, Action action) {
    RunTask(EnqueueLater(static_cast<float>(milliSeconds) / 1000, std::move(action)));
}

Task<> ActionManager::EnqueueLater(float seconds, Action action) {
    co_await DelayUnscaled(seconds);
    // The delay ends in the foreground queue, so the action may run later than asked when others
    // are ahead of it.
    Enqueue(std::move(action));
}

void ActionManager::RunNext() {
    try {
        // The action has left the queue before it runs, so one that throws is not tried again and
        // the next frame goes on with the one after it.
        if (const Action action = _queue.DequeueForegroundAction()) action();
    } catch (...) {
        if (isEnableLog)
            BrelAdDebug::Log("ActionManager throw Exception " + DescribeError(std::current_exception()),
                             "ActionManager");
    }
}

}  // namespace Orvane::Brel
