#pragma once

#include <memory>

#include "analytics/logging/GameEventLogData.h"

namespace Orvane::Brel {

class IEventLogger;

struct EventLogClientConfig {
    EventLogClientConfig(Env env, int gameId, std::string country, LoggerOptions defaultLoggerOptions);
    /// These take the environment, and the second also the game's id, from the build. They throw std::logic_error when
    /// it names no environment.
    EventLogClientConfig(int gameId, std::string country, LoggerOptions defaultLoggerOptions);
    EventLogClientConfig(std::string country, LoggerOptions defaultLoggerOptions);

    Brel::EventLogConfig EventLogConfig;
    Brel::EventLogUserProperty EventLogUserProperty;
    LoggerOptions DefaultLoggerOptions;
};

/// The event-logging client. It stamps each event and hands it to the back-ends that it asks for; offline, events wait
/// on disk for the next connection. Sending, or naming the user, before Initialize throws std::logic_error.
namespace EventLoggerManager {

/// A second call replaces the client.
void Initialize(std::vector<std::shared_ptr<IEventLogger>> eventLoggers, const EventLogClientConfig& clientConfig);
bool IsInitialized();
void SetUserId(const std::string& userId);
/// `parameters` is a JSON object, whose order is kept.
void SendGameEvent(std::string_view eventName, const Json& parameters = Json::Object(),
                   LoggerOptions loggerOptions = LoggerOptions::Default);
void SendItemTraceEvent(const Json& parameters, std::vector<EventLogItemTrace> itemTraceList,
                        LoggerOptions loggerOptions = LoggerOptions::Default);

}  // namespace EventLoggerManager

}  // namespace Orvane::Brel
