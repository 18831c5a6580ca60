/*
 * Tests the connection in two stages, the device's own report first and a ping second, and keeps
 * one last known answer that SetConnectivity alone changes and announces. The blocking test spins
 * inside the frame, while the asynchronous one runs as a single shared task whose completion its
 * callers await. The checking loop wakes once a frame and starts the asynchronous test when its
 * interval is over. Cancelling the loop's token ends both the loop and a test it began.
 */
#include "foundation/connectivity/BrelInternet.h"

#include <chrono>
#include <thread>

#include "engine/core/Service.h"
#include "foundation/config/ZombieObject.h"
#include "platform/Device.h"
#include "platform/Ping.h"

namespace Orvane::Brel {

namespace {

struct BrelInternetSettings : ZombieObject<BrelInternetSettings> {
    std::string CheckingIP;
    ORVANE_DESCRIBE(BrelInternetSettings, CheckingIP)
};

int OrDefault(int milliseconds, int fallback) {
    return milliseconds > 0 ? milliseconds : fallback;
}

/// Also true once the clock has been set back, which must not prolong a wait.
bool HasPassed(TimeSpan span, DateTime since) {
    const TimeSpan elapsed = Clock::UtcNow() - since;
    // With a span of 4 s and a clock set back by 10 s, elapsed is about -10 s, so the second
    // condition ends the wait.
    return elapsed >= span || elapsed < TimeSpan::Zero();
}

// Without a settings asset the default is empty as well, and the ping service then gets an empty
// address.
std::unique_ptr<Platform::IEcho> CreatePing(const std::string& ip) {
    return Service<Platform::IPing>::Get().Start(ip.empty() ? BrelInternet::DefaultCheckingIP() : ip);
}

// A finished echo with a negative time is no answer, so the callers go on waiting until their
// limit.
bool IsAnswered(const Platform::IEcho& echo) {
    return echo.IsDone() && echo.Time() >= 0;
}

// Looks at the echo once a frame. Clock can measure the limit here because every wait lets a frame
// pass, which the blocking test does not.
Task<bool> Ping(std::string ip, TimeSpan limit) {
    const auto echo = CreatePing(ip);
    const DateTime start = Clock::UtcNow();
    while (!IsAnswered(*echo) && !HasPassed(limit, start)) co_await NextFrame();
    co_return echo->Time() > 0;
}

template <class... Arguments>
void RaiseLogged(const Signal<Arguments...>& signal, Arguments... arguments) {
    // Each signal has its own try, so a failing handler of the first one cannot keep the second
    // from being raised or break off the test that called.
    try {
        signal.Raise(arguments...);
    } catch (const std::exception&) {
        Log::Exception();
    }
}

}  // namespace

void BrelInternetCheckingLoop::StartChecking(int intervalMilliSeconds, std::string ip) {
    StopChecking();
    const int interval = OrDefault(intervalMilliSeconds, IBrelInternet::DefaultCheckingInterval);
    // The loop holds the token of its own run, so a replaced loop still sees its cancellation
    // after _run has moved on to the next one.
    _tasks.Add(CheckLoop(TimeSpan::FromMilliseconds(interval), std::move(ip), _run.emplace()));
}

void BrelInternetCheckingLoop::StopChecking() {
    // Emptied before the cancellation, so IsRunning is already false by then and a second call
    // does nothing.
    if (const auto run = std::exchange(_run, std::nullopt)) run->Cancel();
}

Task<> BrelInternetCheckingLoop::CheckLoop(TimeSpan interval, std::string ip, Cancellation run) {
    std::optional<DateTime> lastCheck;
    bool first = true;
    while (!run.IsRequested()) {
        try {
            if (_internet.CheckIsDisconnected()) {
                // Forgetting the last check makes the first frame with a network test at once,
                // whatever is left of the interval.
                lastCheck.reset();
            } else if (!lastCheck || HasPassed(interval, *lastCheck)) {
                // At an interval of 4 s, a first test from 0 s to 1 s puts the second at 5 s. If
                // that one ends at 6 s, the third still starts at 9 s.
                lastCheck = Clock::UtcNow();
                co_await _internet.CheckConnectivityAsync(IBrelInternet::DefaultTimeoutMilliSeconds, ip, run);
                // The first interval runs from the end of the first test, every later one from a test's start.
                if (std::exchange(first, false)) lastCheck = Clock::UtcNow();
            }
        } catch (const OperationCanceled&) {
            // It may have been somebody else's test that this loop had joined.
            lastCheck.reset();
        } catch (const std::exception&) {
            Log::Exception();
            // Once this run is cancelled, _run may already belong to a newer loop, which must not
            // be stopped. Otherwise an unexpected error ends the loop.
            if (!run.IsRequested()) StopChecking();
        }
        // Outside the try, so that a failed or cancelled round also gives up the frame before the
        // next one.
        co_await NextFrame();
    }
}

BrelInternet& BrelInternet::StaticShared() {
    return Global<BrelInternet>();
}

std::string BrelInternet::DefaultCheckingIP() {
    const auto settings = BrelInternetSettings::GetOrLoad();
    return settings ? settings->CheckingIP : "";
}

bool BrelInternet::CheckConnectivity(int timeoutMilliSeconds, const std::string& ip) {
    if (CheckIsDisconnected()) return false;
    bool connected = false;
    // A ping that throws is recorded as no connection, unlike the time-out, which returns before
    // SetConnectivity.
    try {
        const auto echo = CreatePing(ip);
        // Not Clock: a virtual one stands still while the frame does.
        const std::chrono::milliseconds limit(OrDefault(timeoutMilliSeconds, DefaultTimeoutMilliSeconds));
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!IsAnswered(*echo)) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::yield();
        }
        connected = echo->Time() > 0;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    SetConnectivity(connected);
    return connected;
}

Task<bool> BrelInternet::CheckConnectivityAsync(int timeoutMilliSeconds, std::string ip, Cancellation cancellation) {
    if (cancellation.IsRequested()) throw OperationCanceled();
    if (CheckIsDisconnected()) co_return false;
    // A caller that joins has its own time-out, address and later cancellation ignored, for those
    // of the first caller apply.
    if (_pendingAnswer) co_return co_await _pendingAnswer->Wait();

    // Set before RunTest starts, since that ends by emptying the member. The local copy is still
    // there to wait on afterwards.
    const Completion<bool> answer = _pendingAnswer.emplace();
    const auto limit = TimeSpan::FromMilliseconds(OrDefault(timeoutMilliSeconds, DefaultTimeoutMilliSeconds));
    _tests.Add(RunTest(answer, cancellation.Watch(Ping(std::move(ip), limit))));
    co_return co_await answer.Wait();
}

void BrelInternet::StartCheckingLoop(int checkingInterval, std::string ip) {
    _checkingLoop.StartChecking(checkingInterval, std::move(ip));
}

// Not a mere query: when the device has no network, this also records the loss and may raise the
// signals.
bool BrelInternet::CheckIsDisconnected() {
    if (Service<Platform::IDevice>::Get().InternetReachability() != Platform::Reachability::NotReachable) return false;
    SetConnectivity(false);
    return true;
}

Task<> BrelInternet::RunTest(Completion<bool> answer, Task<bool> ping) {
    // False stands for a ping that threw, and none for a cancelled one, which leaves the last
    // known answer alone.
    std::optional<bool> connected = false;
    try {
        connected = co_await std::move(ping);
    } catch (const OperationCanceled&) {
        connected.reset();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    if (connected) SetConnectivity(*connected);
    // Emptied after the handlers have run and before the callers get their result. A handler that
    // asks for a test therefore joins this one, while a caller that goes on from its answer can
    // begin a new one. The result is the cached answer, so it includes what a handler's own
    // blocking test has changed.
    _pendingAnswer.reset();
    if (connected)
        answer.TrySetResult(_cachedConnectivity);
    else
        answer.TrySetCanceled();
}

void BrelInternet::SetConnectivity(bool connected) {
    // Stored before anything is raised, so handlers read the new answer. As it starts out true, a
    // successful first test raises nothing and a failed one raises both signals for a loss.
    if (std::exchange(_cachedConnectivity, connected) == connected) return;
    RaiseLogged(OnConnectivityChanged, connected);
    RaiseLogged(connected ? OnConnected : OnDisconnected);
}

}  // namespace Orvane::Brel
