/*
 * Has EventPayloadFactory build the JSON for a game event or a custom event and writes it at once
 * through EventLoggingDebugger::LogInfo, keeping no state between calls.
 */
#include "analytics/logging/ConsoleEventLogger.h"

#include "analytics/logging/EventLoggingDebugger.h"

namespace Orvane::Brel {

// Passed to Dump, so that both kinds of event are laid out alike.
constexpr int Indent = 2;

void ConsoleEventLogger::SendGameEvent(const GameEventLogData& event) {
    EventLoggingDebugger::LogInfo(EventPayloadFactory::CreateGameEventPayload(event).Dump(Indent));
}

void ConsoleEventLogger::SendCustomEvent(std::string_view message, std::string_view eventName, const Json& payload,
                                         const EventLogConfig& config, const EventLogUserProperty& userProperty) {
    EventLoggingDebugger::LogInfo(
        EventPayloadFactory::CreateCustomEventPayload(message, eventName, payload, config, userProperty).Dump(Indent));
}

}  // namespace Orvane::Brel
