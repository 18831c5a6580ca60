/*
 * Builds the JSON that the back-ends send. CreateCustomEventPayload lays down the standard members
 * and adds the caller's own; CreateGameEventPayload calls it with no extras, then adds the time
 * and the event's lists.
 */
#include "analytics/logging/GameEventLogData.h"

#include "engine/core/Format.h"
#include "engine/core/JsonMapping.h"

namespace Orvane::Brel {

// The Brel:: prefix is needed because the members Env and SenderType hide the types of the same
// name.
EventLogConfig::EventLogConfig(Brel::Env env, int gameId, Brel::SenderType senderType)
    : GameId(ToString(gameId)),
      Env(ToString(env)),
      SenderType(senderType == Brel::SenderType::Server ? "1" : "2"),
      LogApiVersion("0.0.2") {}

Json EventPayloadFactory::CreateGameEventPayload(const GameEventLogData& event) {
    Json payload =
        CreateCustomEventPayload(GameEventMessage, event.EventName, Json::Object(), event.Config, event.UserProperty);
    payload["time"] = event.UserProperty.Time;
    // An empty list leaves its key out altogether, rather than sending an empty array.
    if (!event.ParamList.empty()) payload["params"] = ToJson(event.ParamList);
    if (!event.ItemTraceList.empty()) payload["values"] = ToJson(event.ItemTraceList);
    return payload;
}

Json EventPayloadFactory::CreateCustomEventPayload(std::string_view message, std::string_view eventName,
                                                   const Json& payload, const EventLogConfig& config,
                                                   const EventLogUserProperty& userProperty) {
    Json whole = Json::Object({{"message", message},
                               {"event_name", eventName},
                               {"game_id", config.GameId},
                               {"env", config.Env},
                               {"event_type", config.SenderType},
                               {"log_api_ver", config.LogApiVersion},
                               {"user_id", userProperty.UserId},
                               {"country", userProperty.Country},
                               {"version", userProperty.Version},
                               {"os", userProperty.Os}});
    for (const auto& [name, value] : payload.Members()) {
        // Checked before the assignment, which would otherwise overwrite a standard member:
        // {"level": 5} is added, {"os": "x"} throws.
        if (whole.Contains(name)) throw std::invalid_argument("The payload already has the key " + name);
        whole[name] = value;
    }
    return whole;
}

}  // namespace Orvane::Brel
