/*
 * Drives coroutine tasks through simulated frames and checks when they start, suspend, fail and
 * end. Most checks compare a trace string: Work appends a mark at its start, at its normal end and
 * when its frame is destroyed, so the order of the marks tells what ran and what was cut short.
 * Objects own the tasks they run, and ending the owner ends them. Signals and reactive values are
 * tested here too, as their handlers belong to such owners and may be tasks.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Reactive.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public EngineTest {
protected:
    /// Notes its start, its end and, in brackets, the end of its frame.
    Task<> Work(std::string name, Task<> wait) {
        // Runs when the frame is destroyed, even if the task is stopped while it waits. A trace
        // with (name) but without name> therefore means that the task was cut off.
        const ScopeExit end([&] { trace += "(" + name + ")"; });
        trace += name + "<";
        co_await std::move(wait);
        trace += name + ">";
    }

    static Task<int> FailAfter(int frames) {
        co_await DelayFrames(frames);
        throw std::out_of_range("too far");
    }

    Task<> StopOwner(Object* owner) {
        co_await NextFrame();
        owner->StopAllTasks();
        trace += "still running ";
        co_await NextFrame();
        trace += "resumed";
    }

    std::string trace;
};

TEST_F(TaskTest, StartsAtOnceAndDoesNotSuspendOnFinishedWork) {
    // The inner call is an argument, so b runs to its end before a starts. A delay of no frames is
    // already done and suspends neither.
    const Task<> task = Work("a", Work("b", DelayFrames(0)));
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(trace, "b<b>(b)a<a>(a)");
}

TEST_F(TaskTest, EndsWithItsOwnerAndTakesWhatItAwaitsAlong) {
    auto owner = std::make_unique<Object>();
    owner->RunTask(Work("outer", Work("inner", Delay(1))));
    owner->RunTask(Uninterrupted(Work("save", Delay(1))));
    // Drops the marks of the start, so that what follows was written by the owner's end alone.
    trace.clear();
    owner.reset();
    EXPECT_THAT(trace, testing::AllOf(HasSubstr("(inner)"), HasSubstr("(outer)"), testing::Not(HasSubstr(">"))));
    trace.clear();
    StepSeconds(2);
    EXPECT_EQ(trace, "save>(save)");
}

TEST_F(TaskTest, WorkOffTheMainThreadRunsAtOnceUnlessTheFramesPassInRealTime) {
    // The returned id tells which thread ran the work.
    const auto work = [] { return std::this_thread::get_id(); };
    Task<std::thread::id> inline_ = OffMainThread<std::thread::id>(work);
    ASSERT_TRUE(inline_.IsDone()) << "as the driver plays: the same frame, every time";
    EXPECT_EQ(inline_.Result(), std::this_thread::get_id());

    FrameLoop::SetRealTime(true);
    Task<std::thread::id> worker = OffMainThread<std::thread::id>(work);
    // Waits at most 200 times 5 ms, about a second. Frames have to be stepped as well, since the
    // task is finished from the frame loop.
    for (int frame = 0; frame < 200 && !worker.IsDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        StepFrames();
    }
    ASSERT_TRUE(worker.IsDone());
    EXPECT_NE(worker.Result(), std::this_thread::get_id());
    Task<int> failing = OffMainThread<int>([]() -> int { throw std::out_of_range("no table"); });
    for (int frame = 0; frame < 200 && !failing.IsDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        StepFrames();
    }
    EXPECT_THROW(failing.Result(), std::out_of_range);
}

TEST_F(TaskTest, StoppedWhileRunningItGoesOnToItsNextWait) {
    Object owner;
    // The inner task stops its own owner while it is running. The waiting frame of a goes at once,
    // but the running one carries on to its next co_await and is not resumed from there.
    owner.RunTask(Work("a", StopOwner(&owner)));
    StepFrames(5);
    EXPECT_EQ(trace, "a<(a)still running ");
}

TEST_F(TaskTest, ErrorsReachTheWaiterOrElseTheLog) {
    // The failure comes after one frame, yet a still reaches its end after three: the error is
    // passed on when both tasks are finished.
    EXPECT_THROW(Await(WhenAll(FailAfter(1), Work("a", DelayFrames(3)))), std::out_of_range);
    EXPECT_THAT(trace, HasSubstr("a>"));
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    // Nobody awaits these two, so their errors land in the log.
    FailAfter(1).Detach();
    (void)Uninterrupted(FailAfter(1));
    StepFrames(2);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("std::out_of_range: too far"), HasSubstr("too far")));
}

TEST_F(TaskTest, DelaysCountTheirOwnTime) {
    const Task<> scaled = Delay(0.5f);
    const Task<> unscaled = DelayUnscaled(0.5f);
    {
        const TimeStop stop;
        // Half a second is 30 frames, and the unscaled delay ends on exactly the 30th while the
        // scaled one makes no progress.
        StepFrames(29);
        EXPECT_FALSE(unscaled.IsDone());
        StepFrames(1);
        EXPECT_TRUE(unscaled.IsDone());
    }
    // At double speed the scaled delay needs 15 frames for its half second.
    Time::SetScale(2);
    StepFrames(14);
    EXPECT_FALSE(scaled.IsDone());
    StepFrames(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, ACompletionGivesItsFirstValueToEveryWaiter) {
    const Completion<int> answer;
    Task<int> first = answer.Wait();
    (void)answer.Wait();
    Task<int> second = answer.Wait();
    EXPECT_TRUE(answer.TrySetResult(1));
    EXPECT_FALSE(answer.TrySetResult(2));
    EXPECT_EQ(first.Result() + second.Result() + answer.Wait().Result(), 3);
}

TEST_F(TaskTest, RacesStopTheLosers) {
    // The result is the index of the winner, counted from 0.
    EXPECT_EQ(Await(WhenAny(Work("slow", Delay(9)), Delay(1))), 1);
    EXPECT_EQ(trace, "slow<(slow)");
    EXPECT_THROW(Await(WithTimeout(Delay(9), 1)), TimeoutError);
    // The task fails after one frame, well within the second, so its own error is thrown and not
    // the timeout.
    EXPECT_THROW(Await(WithTimeout(FailAfter(1), 1)), std::out_of_range);

    const Cancellation cancellation;
    Task<> watched = cancellation.Watch(Delay(9));
    cancellation.Cancel();
    EXPECT_THROW(watched.Result(), OperationCanceled);
}

TEST_F(TaskTest, ASignalSurvivesWhatItsHandlersDoToIt) {
    auto signal = std::make_unique<Signal<int>>();
    Object owner;
    auto shortLived = std::make_unique<Object>();
    // In one call this handler ends the owner of the next handler, adds another and destroys the
    // signal itself. Raise must still reach the third handler, skip the one whose owner is gone
    // and leave the new one uncalled.
    signal->Connect(&owner, [&](int value) {
        trace += std::to_string(value);
        shortLived.reset();
        signal->Connect(&owner, [&] { trace += "late"; });
        signal.reset();
    });
    signal->Connect(shortLived.get(), [&] { trace += "gone"; });
    // A handler that returns a task has it run by the owner, which is why StopAllTasks ends it
    // below.
    signal->Connect(&owner, [&] { return Work("task", Delay(1)); });
    signal->Raise(7);
    owner.StopAllTasks();
    EXPECT_EQ(trace, "7task<(task)");
}

TEST_F(TaskTest, AReactiveValueDeliversTheCurrentValueThenChanges) {
    Reactive<int> value(1);
    Object owner;
    value.Subscribe(&owner, [&](int now) { trace += std::to_string(now); });
    // Subscribing has already delivered 1, so setting 1 again and the second 2 add nothing to the
    // trace.
    for (const int next : {1, 2, 2, 3}) value.SetValue(next);
    owner.EndSubscriptions();
    value.SetValue(4);
    value.Dispose();
    EXPECT_EQ(trace, "123");
    EXPECT_EQ(value.Value(), 4);
}

}  // namespace
}  // namespace Orvane
