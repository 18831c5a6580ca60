#pragma once

#include <deque>

#include "analytics/logging/IEventLogger.h"
#include "engine/core/Task.h"

namespace Orvane::Brel {

/// Sends each event to a function of the mobile backend, one call at a time. An event that is not confirmed with "ok",
/// or comes before the backend is ready, is handed back, marked for this back-end alone.
class GoogleCloudLoggingEventLogger final : public IEventLogger {
public:
    static constexpr std::string_view DefaultRegion = "asia-northeast3";
    static constexpr std::string_view DefaultTriggerName = "gcf_event_log";

    GoogleCloudLoggingEventLogger(std::string_view region, std::string_view triggerName);

    bool IsInitialized() const { return _isInitialized; }
    LoggerOptions LoggerOption() const override { return LoggerOptions::GoogleCloudLogging; }
    void SendGameEvent(const GameEventLogData& event) override;

private:
    Task<> CheckBackend();
    Task<> FlushEventPayloadQueue();
    Task<bool> Deliver(Json payload) const;
    void HandBackUnsent();

    std::string _region;
    std::string _triggerName;
    bool _isInitialized = false;
    /// While there are any, the first is on its way.
    std::deque<GameEventLogData> _unsent;
    ScopedConnection _onQuit;
    TaskScope _tasks;
};

}  // namespace Orvane::Brel
