#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/Env.h"
#include "engine/core/Json.h"

// The record of one analytics event. Member names and order are its form in the offline queue.
namespace Orvane::Brel {

/// Bits that choose the back-ends of an event.
enum class LoggerOptions : std::int32_t {
    Default = 0,  ///< Those that the client was configured with.
    Console = 1,
    AppsFlyer = 2,
    GoogleCloudLogging = 4,
    Kafka = 1024,  ///< Reserved.
    All = (1 << 30) - 1,
};

constexpr LoggerOptions operator|(LoggerOptions a, LoggerOptions b) {
    return static_cast<LoggerOptions>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Overlap(LoggerOptions a, LoggerOptions b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

enum class SenderType { Server = 1, Client = 2 };

struct EventLogParam {
    std::string name;
    Json value;
    ORVANE_DESCRIBE(EventLogParam, name, value)
};

/// One change of one item's amount.
struct EventLogItemTrace {
    std::string label;
    int id = 0;
    int type = 0;
    std::int64_t before = 0;
    std::int64_t after = 0;
    ORVANE_DESCRIBE(EventLogItemTrace, label, id, type, before, after)
};

struct EventLogConfig {
    EventLogConfig() = default;
    EventLogConfig(Brel::Env env, int gameId, Brel::SenderType senderType);

    std::string GameId;
    std::string Env;
    std::string SenderType;
    std::string LogApiVersion;
    ORVANE_DESCRIBE(EventLogConfig, GameId, Env, SenderType, LogApiVersion)
};

struct EventLogUserProperty {
    std::string UserId;
    std::string Version;
    std::string Os;
    std::string Country;
    std::string Time;  ///< When the event was made.
    ORVANE_DESCRIBE(EventLogUserProperty, UserId, Version, Os, Country, Time)
};

struct GameEventLogData {
    std::string EventName;
    std::vector<EventLogParam> ParamList;
    std::vector<EventLogItemTrace> ItemTraceList;
    EventLogConfig Config;
    EventLogUserProperty UserProperty;
    Brel::LoggerOptions LoggerOptions = Brel::LoggerOptions::Default;
    ORVANE_DESCRIBE(GameEventLogData, EventName, ParamList, ItemTraceList, Config, UserProperty, LoggerOptions)
};

/// What the back-ends send.
namespace EventPayloadFactory {

inline constexpr std::string_view GameEventMessage = "GAME_EVENT";

Json CreateGameEventPayload(const GameEventLogData& event);
/// Throws std::invalid_argument when a member of `payload` bears the name of a standard one.
Json CreateCustomEventPayload(std::string_view message, std::string_view eventName, const Json& payload,
                              const EventLogConfig& config, const EventLogUserProperty& userProperty);

}  // namespace EventPayloadFactory

}  // namespace Orvane::Brel
