#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "engine/core/Completion.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Task.h"

// Waits on the frame loop, and ways to combine tasks. A timed wait never ends in the frame in which it began.
namespace Orvane {

Task<> NextFrame();
Task<> DelayFrames(int count);
/// Game time: it stands still while the time scale is 0.
Task<> Delay(float seconds);
Task<> DelayUnscaled(float seconds);
/// Tests `condition` at once and then every frame.
Task<> WaitUntil(std::function<bool()> condition);

/// The result of `work`, which runs on a worker while the frames go on when they pass in real time, and at once when
/// they do not (FrameLoop::IsRealTime). It must share nothing with the main thread. A task that is stopped while it
/// waits first lets the worker finish.
template <class T>
Task<T> OffMainThread(std::function<T()> work) {
    if (!FrameLoop::IsRealTime()) co_return work();
    std::future<T> result = std::async(std::launch::async, std::move(work));
    co_await WaitUntil([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return result.get();
}

/// Ends when all have ended, with the first of their errors if there was any.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Ends with the index of the first to end, or with its error; the others are stopped.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// `task` without its result.
template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await std::move(task);
}

namespace Detail {
template <class... T>
std::vector<Task<>> ListOf(Task<T>... tasks) {
    std::vector<Task<>> list;
    (list.push_back(IgnoreResult(std::move(tasks))), ...);
    return list;
}

/// The outcome of `task`, unless `rival` ends first: then `task` is stopped and `Error` thrown.
template <class Error, class T>
Task<T> Race(Task<T> task, Task<> rival) {
    const Completion<T> outcome;
    const int first = co_await WhenAny(ListOf(outcome.Follow(std::move(task)), std::move(rival)));
    if (first != 0) throw Error();
    co_return co_await outcome.Wait();
}

/// The frame loop's turn to resume the waits that are over.
void ResumeDueWaits();
}  // namespace Detail

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    return WhenAll(Detail::ListOf(std::move(tasks)...));
}

template <class... T>
Task<int> WhenAny(Task<T>... tasks) {
    return WhenAny(Detail::ListOf(std::move(tasks)...));
}

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

/// Stops `task` and throws TimeoutError once `seconds` of unscaled time have passed.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds) {
    return Detail::Race<TimeoutError>(std::move(task), DelayUnscaled(seconds));
}

/// Stops `task` and throws TimeoutError if `deadline`, a wait of the caller's own, ends first.
template <class T>
Task<T> WithTimeout(Task<T> task, Task<> deadline) {
    return Detail::Race<TimeoutError>(std::move(task), std::move(deadline));
}

/// A request to stop, for a task that has to notice it; any other task is stopped by its owner. Copies share the one
/// request.
class Cancellation {
public:
    void Cancel() const { _requested.TrySetResult(); }
    bool IsRequested() const { return _requested.IsDone(); }

    /// Stops `task` and throws OperationCanceled as soon as the request comes.
    template <class T>
    Task<T> Watch(Task<T> task) const {
        return Detail::Race<OperationCanceled>(std::move(task), _requested.Wait());
    }

private:
    Completion<> _requested;
};

}  // namespace Orvane
