#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/core/Wait.h"

namespace Orvane::Brel {

/// What the checking loop needs of a monitor.
class IBrelInternet {
public:
    static constexpr int DefaultTimeoutMilliSeconds = 4000;
    static constexpr int DefaultCheckingInterval = 4000;

    virtual ~IBrelInternet() = default;

    /// Whether the device reports no network at all.
    virtual bool CheckIsDisconnected() = 0;
    virtual Task<bool> CheckConnectivityAsync(int timeoutMilliSeconds, std::string ip, Cancellation cancellation) = 0;
};

/// Has a monitor test at once, then at every interval, and as soon as a lost network is back.
class BrelInternetCheckingLoop {
public:
    explicit BrelInternetCheckingLoop(IBrelInternet& internet) : _internet(internet) {}

    /// Replaces a running loop. An interval of 0 or less means the default.
    void StartChecking(int intervalMilliSeconds, std::string ip);
    /// Also cancels a test that the loop began.
    void StopChecking();
    bool IsRunning() const { return _run.has_value(); }

private:
    Task<> CheckLoop(TimeSpan interval, std::string ip, Cancellation run);

    IBrelInternet& _internet;
    std::optional<Cancellation> _run;
    TaskScope _tasks;
};

/// Tells whether the internet can be reached, by the device's own report and a ping. A time-out of 0 or less means the
/// default, and so does an empty address.
class BrelInternet final : public IBrelInternet {
public:
    static BrelInternet& StaticShared();
    /// From assets/settings/BrelInternetSettings.json.
    static std::string DefaultCheckingIP();

    /// The last known answer; true before any test.
    bool CachedConnectivity() const { return _cachedConnectivity; }

    /// Holds up the frame until the ping answers. At the time-out it says false and leaves the last known answer.
    bool CheckConnectivity(int timeoutMilliSeconds = DefaultTimeoutMilliSeconds, const std::string& ip = {});
    /// Joins a test that is under way, and then shares its answer or its cancellation.
    Task<bool> CheckConnectivityAsync(int timeoutMilliSeconds = DefaultTimeoutMilliSeconds, std::string ip = {},
                                      Cancellation cancellation = {}) override;

    void StartCheckingLoop(int checkingInterval = DefaultCheckingInterval, std::string ip = {});
    void StopCheckingLoop() { _checkingLoop.StopChecking(); }
    bool IsCheckingLoopRunning() const { return _checkingLoop.IsRunning(); }

    /// Raised when the last known answer changes: this first, then one of the other two. Handlers' errors are logged.
    Signal<bool> OnConnectivityChanged;
    Signal<> OnConnected;
    Signal<> OnDisconnected;

private:
    bool CheckIsDisconnected() override;
    Task<> RunTest(Completion<bool> answer, Task<bool> ping);
    void SetConnectivity(bool connected);

    bool _cachedConnectivity = true;
    std::optional<Completion<bool>> _pendingAnswer;
    /// The monitor owns its test, so that the end of the caller who began it does not strand those who joined.
    TaskScope _tests;
    BrelInternetCheckingLoop _checkingLoop{*this};
};

}  // namespace Orvane::Brel
