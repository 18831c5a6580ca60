#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "engine/core/Object.h"

namespace Orvane::Brel {

using Action = std::function<void()>;

/// Actions that wait for the main thread, and actions on worker threads behind a gate. Safe on any thread.
class ActionQueue {
public:
    /// Opens the gate and waits for the workers.
    ~ActionQueue();

    void Enqueue(Action action, bool isForegroundAction);
    bool IsForegroundActionEmpty() const;
    /// The oldest; empty when there is none.
    Action DequeueForegroundAction();
    void PauseBackgroundAction() { SetPaused(true); }
    void ResumeBackgroundAction() { SetPaused(false); }

private:
    void SetPaused(bool paused);
    void RunBehindGate(const Action& action);

    mutable std::mutex _mutex;
    std::condition_variable _gate;
    bool _paused = false;
    std::deque<Action> _foreground;
    std::vector<std::future<void>> _workers;
};

/// Runs one queued action each frame, so that advertisement callbacks never take much of any one. Background actions
/// are held back while the application is paused.
class ActionManager : public Object {
public:
    ActionManager();
    /// Its first use must be on the main thread.
    static ActionManager& Instance();

    /// Safe on any thread. Arguments travel in the action's captures.
    void Enqueue(Action action, bool isForegroundAction = true) {
        _queue.Enqueue(std::move(action), isForegroundAction);
    }
    /// Main thread only.
    void EnqueueWithDelay(int milliSeconds, Action action);

    /// Whether an action's error is logged.
    bool isEnableLog = true;

private:
    void RunNext();
    Task<> EnqueueLater(float seconds, Action action);

    ActionQueue _queue;
};

}  // namespace Orvane::Brel
