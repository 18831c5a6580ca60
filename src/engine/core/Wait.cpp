/*
 * Builds the waits on a single kind of waiter, which sits in a global list until its frame and
 * both clock marks are reached. The frame loop resumes those that are due, and WhenAll and WhenAny
 * combine whole tasks on top.
 */
#include "engine/core/Wait.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Orvane {
namespace {

struct TimedWaits {
    Detail::Link list;
};

/// Waits for a later frame in which both clocks have reached their marks.
class TimedWaiter : public Detail::Waiter {
public:
    // A clock that does not matter is given 0, so its mark is already reached and the other
    // conditions decide.
    TimedWaiter(int frames, double scaled, double unscaled)
        : Waiter(Global<TimedWaits>().list),
          _frame(Time::Frame() + frames),
          _scaled(Time::Scaled() + scaled - Tolerance),
          _unscaled(Time::Unscaled() + unscaled - Tolerance) {}

    bool IsDue(std::int64_t frame, double scaled, double unscaled) const {
        return frame >= _frame && scaled >= _scaled && unscaled >= _unscaled;
    }

private:
    /// Keeps rounding from making half a second last 31 frames.
    static constexpr double Tolerance = 1e-4;

    std::int64_t _frame;
    double _scaled;
    double _unscaled;
};

// Turns the end of a task into its index, so that WhenAny can tell which one it was; an error
// passes through.
Task<int> EndWith(Task<> task, int index) {
    co_await std::move(task);
    co_return index;
}

}  // namespace

Task<> NextFrame() {
    return DelayFrames(1);
}

Task<> DelayFrames(int count) {
    if (count > 0) co_await TimedWaiter(count, 0, 0);
}

Task<> Delay(float seconds) {
    // The one frame holds even for a delay of zero or less.
    co_await TimedWaiter(1, seconds, 0);
}

Task<> DelayUnscaled(float seconds) {
    co_await TimedWaiter(1, 0, seconds);
}

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await TimedWaiter(1, 0, 0);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (Task<>& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            // Only one error can be passed on, the first in list order, so later ones are logged.
            if (firstError) Log::Exception();
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const Completion<int> first;
    // Going out of scope stops the tasks still running, also when the wait below throws.
    TaskScope rivals;
    for (int index = 0; Task<> & task : tasks) rivals.Add(first.Follow(EndWith(std::move(task), index++)));
    co_return co_await first.Wait();
}

void Detail::ResumeDueWaits() {
    const std::int64_t frame = Time::Frame();
    const double scaled = Time::Scaled();
    const double unscaled = Time::Unscaled();

    // A resumed task may end others or begin new waits, so the due ones are set apart first.
    Link& waiting = Global<TimedWaits>().list;
    Link due;
    for (Link* link = waiting.Next(); link != &waiting;) {
        // Steps to the next link before Append moves this one, or the walk would carry on in the
        // other list.
        auto* waiter = static_cast<TimedWaiter*>(std::exchange(link, link->Next()));
        if (waiter->IsDue(frame, scaled, unscaled)) due.Append(*waiter);
    }
    while (due.IsLinked()) static_cast<TimedWaiter*>(due.Next())->Resume();
}

}  // namespace Orvane
