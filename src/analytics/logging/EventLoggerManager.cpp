/*
 * Implements the logging client: the free functions at the end forward to one
 * EventLoggerManagerImpl held as a service. An event is stamped with user, time, network status
 * and sequence number, then either handed to the matching loggers or, offline, saved to
 * EventLogStorage. Loggers that report a failure send the event back to that storage. A drain
 * task, started by a new connection or by a successful pass through SendGameEvent, loads the saved
 * events and sends them again.
 */
#include "analytics/logging/EventLoggerManager.h"

#include <algorithm>

#include "analytics/logging/EventLogStorage.h"
#include "analytics/logging/EventLoggingDebugger.h"
#include "analytics/logging/IEventLogger.h"
#include "analytics/logging/SequenceStorage.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "foundation/connectivity/BrelInternet.h"
#include "platform/Device.h"

namespace Orvane::Brel {

using namespace EventLoggingDebugger;

class EventLoggerManagerImpl final : public Object {
public:
    EventLoggerManagerImpl(std::vector<std::shared_ptr<IEventLogger>> loggers, EventLogClientConfig config)
        : _loggers(std::move(loggers)), _config(std::move(config)) {
        // A logger that raises onSendFailure gets its event queued for a later drain.
        for (const auto& logger : _loggers)
            logger->onSendFailure.Connect(this,
                                          [this](const GameEventLogData& event) { _storage.SaveEventLog(event); });
        // Connected before the checking loop starts, so that its first report of a connection is
        // not missed.
        _internet.OnConnected.Connect(this, &EventLoggerManagerImpl::StartDrain);
        _internet.StartCheckingLoop(InternetCheckingIntervalMilliSeconds);
    }

    // Applies to events built from now on; those already queued were given a copy of the earlier
    // properties. The sequence storage gets the id too, as the postfix of its key.
    void SetUserId(const std::string& userId) {
        LogDebug("userId: " + userId);
        _config.EventLogUserProperty.UserId = userId;
        _sequence.SetMemoKeyPostfix(userId);
    }

    void SendGameEvent(std::string_view name, const Json& parameters, std::vector<EventLogItemTrace> traces,
                       LoggerOptions options) {
        // Read once, so that the network_status in the event agrees with the route it takes below.
        const bool connected = IsConnected();
        // Default is replaced by the configured options here, so the loggers are matched against a
        // definite choice.
        GameEventLogData event{
            .EventName = std::string(name),
            .ItemTraceList = std::move(traces),
            .Config = _config.EventLogConfig,
            .UserProperty = _config.EventLogUserProperty,
            .LoggerOptions = options == LoggerOptions::Default ? _config.DefaultLoggerOptions : options,
        };
        // Stamped when the event happens, not when it is delivered, which matters for events that
        // wait on disk.
        event.UserProperty.Time = Clock::UtcNow().ToString("o");
        for (const auto& [key, value] : parameters.Members()) event.ParamList.push_back({key, value});
        event.ParamList.push_back({"network_status", connected ? 0 : 1});
        // Offline events take a number as well, so the sequence follows the order in which events
        // happened, even if they arrive later.
        event.ParamList.push_back({"event_sequence", _sequence.Next()});

        LogInfo(Format("InternetConnectivity.IsConnected: {0}", IsConnected()));
        if (!connected) return _storage.SaveEventLog(event);
        SendWithEventLoggers(event);
        // The new event goes first and the queue follows, so it does not wait behind older ones.
        StartDrain();
    }

private:
    static constexpr int InternetCheckingIntervalMilliSeconds = 30'000;
    static constexpr int MaxEventsPerDrain = 1023;

    // Both must agree: what the device says about its network now, and the last result that the
    // connectivity check has stored.
    bool IsConnected() const {
        return Service<Platform::IDevice>::Get().InternetReachability() != Platform::Reachability::NotReachable &&
               _internet.CachedConnectivity();
    }

    void SendWithEventLoggers(const GameEventLogData& event) const {
        for (const auto& logger : _loggers) {
            // One logger's exception is logged and does not keep the event from the others. It
            // does not queue the event either; that takes onSendFailure.
            try {
                if (Overlap(logger->LoggerOption(), event.LoggerOptions)) logger->SendGameEvent(event);
            } catch (...) {
                LogCritical(DescribeError(std::current_exception()));
            }
        }
    }

    void StartDrain() {
        // Both a new connection and an event sent online come here, so a drain is often still
        // under way. A second one would take events from the same queue.
        if (IsTaskRunning(_drain)) return LogDebug("Already running");
        _drain = RunTask(RunLoadAndSendLoopAsync());
    }

    /// Sends one queued event a frame. Those that fail again wait for the next run, and do not go round in this one. A
    /// file that cannot be loaded ends the run; the rest wait for the next.
    Task<> RunLoadAndSendLoopAsync() {
        LogInfo("Start loop");
        try {
            // The count is fixed at the start: with 5000 files this run takes 1023, and with 10 it
            // takes 10. Events saved meanwhile go to the back and are not counted.
            for (int left = std::min(_storage.LogFileCount(), MaxEventsPerDrain); left > 0; --left) {
                co_await NextFrame();
                // Checked after the wait, during which the connection may have gone, and before
                // LoadEventLog, which removes the file. Stopping here leaves the event in the
                // queue.
                if (!IsConnected()) break;
                SendWithEventLoggers(_storage.LoadEventLog());
            }
        } catch (...) {
            LogWarning(DescribeError(std::current_exception()));
        }
        LogInfo("Finish loop");
    }

    std::vector<std::shared_ptr<IEventLogger>> _loggers;
    EventLogClientConfig _config;
    BrelInternet _internet;
    EventLogStorage _storage;
    SequenceStorage _sequence;
    TaskId _drain;
};

namespace {

// The public functions that need a client come through here, so a missing Initialize shows as an
// exception and not as a lost event.
EventLoggerManagerImpl& Client() {
    if (auto* client = Service<EventLoggerManagerImpl>::Find()) return *client;
    throw std::logic_error(
        "EventLoggerManager is not initialized. Please call EventLoggerManager.Initialize at first.");
}

Env RequireBuildEnv() {
    if (const auto env = BuildEnv()) return *env;
    throw std::logic_error(
        "어떤 환경인지 알 수 없습니다. Define Symbol로 앱의 환경을 구성해주세요. Dev 환경: DEV 혹은 BRELWORKS_DEV\n"
        "QA 환경: QA 혹은 BRELWORKS_QA\n"
        "Production 환경: PROD 혹은 BRELWORKS_PROD");
}

EventLogUserProperty DescribeDevice(std::string country) {
    using enum Platform::RuntimePlatform;
    const Platform::DeviceInfo& device = Service<Platform::IDevice>::Get().Info();
    // Anything other than Android and iOS is reported as EDITOR.
    const char* os = device.platform == Android ? "ANDROID" : device.platform == IOS ? "IOS" : "EDITOR";
    // The user id and time are not known yet; SetUserId and SendGameEvent fill them in.
    return {.Version = device.appVersion, .Os = os, .Country = std::move(country)};
}

}  // namespace

EventLogClientConfig::EventLogClientConfig(Env env, int gameId, std::string country, LoggerOptions defaultLoggerOptions)
    : EventLogConfig(env, gameId, SenderType::Client),
      EventLogUserProperty(DescribeDevice(std::move(country))),
      DefaultLoggerOptions(defaultLoggerOptions) {}

// The environment is looked up before the main constructor runs, so a build without one throws
// before any device data is read.
EventLogClientConfig::EventLogClientConfig(int gameId, std::string country, LoggerOptions defaultLoggerOptions)
    : EventLogClientConfig(RequireBuildEnv(), gameId, std::move(country), defaultLoggerOptions) {}

EventLogClientConfig::EventLogClientConfig(std::string country, LoggerOptions defaultLoggerOptions)
    : EventLogClientConfig(BrelConfig::Game::Id(), std::move(country), defaultLoggerOptions) {}

namespace EventLoggerManager {

void Initialize(std::vector<std::shared_ptr<IEventLogger>> eventLoggers, const EventLogClientConfig& clientConfig) {
    Service<EventLoggerManagerImpl>::Emplace<EventLoggerManagerImpl>(std::move(eventLoggers), clientConfig);
}

bool IsInitialized() {
    return Service<EventLoggerManagerImpl>::Find() != nullptr;
}

void SetUserId(const std::string& userId) {
    Client().SetUserId(userId);
}

void SendGameEvent(std::string_view eventName, const Json& parameters, LoggerOptions loggerOptions) {
    Client().SendGameEvent(eventName, parameters, {}, loggerOptions);
}

void SendItemTraceEvent(const Json& parameters, std::vector<EventLogItemTrace> itemTraceList,
                        LoggerOptions loggerOptions) {
    // Takes the same route as other events, including the wait on disk when offline; just the
    // fixed name and the traces differ.
    Client().SendGameEvent("item_trace", parameters, std::move(itemTraceList), loggerOptions);
}

}  // namespace EventLoggerManager

}  // namespace Orvane::Brel
