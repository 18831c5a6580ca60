/*
 * Sends events to a backend function in the order they came. The constructor starts CheckBackend,
 * and until that succeeds SendGameEvent hands events straight back through onSendFailure.
 * Afterwards they wait in _unsent, which a single running FlushEventPayloadQueue empties through
 * Deliver. On quit, whatever is still queued goes back the same way.
 */
#include "analytics/logging/GoogleCloudLoggingEventLogger.h"

#include "analytics/logging/EventLoggingDebugger.h"
#include "engine/core/Format.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Backend.h"

namespace Orvane::Brel {

using namespace EventLoggingDebugger;

GoogleCloudLoggingEventLogger::GoogleCloudLoggingEventLogger(std::string_view region, std::string_view triggerName)
    : _region(region), _triggerName(triggerName), _onQuit(FrameLoop::OnQuit().Connect([this] { HandBackUnsent(); })) {
    _tasks.Add(CheckBackend());
}

void GoogleCloudLoggingEventLogger::SendGameEvent(const GameEventLogData& event) {
    LogDebug(Format("{0}, initialised: {1}", event.EventName, _isInitialized));
    GameEventLogData own = event;
    own.LoggerOptions = LoggerOption();
    if (!_isInitialized) {
        Log::Warning("GoogleCloudLoggingEventLogger::Not Initialized, could not send event");
        return onSendFailure.Raise(own);
    }
    _unsent.push_back(std::move(own));
    // A length of 1 means that the queue was empty and no flush is running; anything longer is
    // picked up by the running one.
    if (_unsent.size() > 1) return LogDebug("Already flushing...");
    _tasks.Add(FlushEventPayloadQueue());
}

Task<> GoogleCloudLoggingEventLogger::CheckBackend() {
    std::string reason = "Unavailable";
    try {
        _isInitialized =
            co_await Service<Platform::IBackend>::Get().CheckDependencies() == Platform::BackendStatus::Available;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    LogDebug(Format("The backend is usable: {0}", _isInitialized));
    if (!_isInitialized) Log::Warning("GoogleCloudLoggingEventLogger::The backend's initialisation failed: " + reason);
}

Task<> GoogleCloudLoggingEventLogger::FlushEventPayloadQueue() {
    LogDebug("Start flushing...");
    // The event leaves the queue after its call, which keeps the queue non-empty while a flush
    // runs. Adding to the end of a deque leaves the reference to its front valid.
    for (; !_unsent.empty(); _unsent.pop_front()) {
        const GameEventLogData& event = _unsent.front();
        const bool delivered = co_await Deliver(EventPayloadFactory::CreateGameEventPayload(event));
        if (!delivered) onSendFailure.Raise(event);
        LogDebug(Format("Send event success: {0}, eventName: {1}", delivered, event.EventName));
    }
    LogDebug("Finish flushing...");
}

// An exception counts as not delivered, so the flush goes on to the next event.
Task<bool> GoogleCloudLoggingEventLogger::Deliver(Json payload) const {
    try {
        const Json reply = co_await Service<Platform::IBackend>::Get().Call(_triggerName, std::move(payload), _region);
        co_return Strings::EqualsIgnoreCase(reply.AsString(), "ok");
    } catch (const std::exception& error) {
        LogError(Format("Failed to send event, error: {0}", error.what()));
    }
    co_return false;
}

void GoogleCloudLoggingEventLogger::HandBackUnsent() {
    // Events that a drain has just taken off the disk would otherwise end with the process.
    _tasks.StopAll();
    _isInitialized = false;
    // The queue is emptied before the handlers run, so one that sends again cannot disturb this
    // loop. The event on its way is included, as its answer is no longer awaited.
    for (const GameEventLogData& event : std::exchange(_unsent, {})) onSendFailure.Raise(event);
}

}  // namespace Orvane::Brel
