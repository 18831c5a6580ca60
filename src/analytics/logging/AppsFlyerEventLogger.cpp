/*
 * Flattens an event into name and text pairs and passes them to the attribution service. The user
 * id is brought up to date first, then come the event's own parameters, then the fixed fields from
 * the configuration.
 */
#include "analytics/logging/AppsFlyerEventLogger.h"

#include <algorithm>

#include "analytics/logging/EventLoggingDebugger.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "platform/Attribution.h"

namespace Orvane::Brel {
namespace {

using Platform::IAttribution;

// A string is passed bare, because Dump would put it in quotes; numbers, arrays and objects become
// JSON text, so 3 turns into "3".
void AddValue(IAttribution::Values& values, const std::string& name, const Json& value) {
    if (value.IsNull()) throw std::invalid_argument("The parameter " + name + " has no value");
    if (std::ranges::any_of(values, [&](const auto& entry) { return entry.first == name; }))
        throw std::invalid_argument("The parameter " + name + " occurs twice");
    values.emplace_back(name, value.IsString() ? value.AsString()
                              : value.IsBool() ? ToString(value.AsBool())
                                               : value.Dump());
}

}  // namespace

void AppsFlyerEventLogger::SendGameEvent(const GameEventLogData& event) {
    IAttribution& attribution = Service<IAttribution>::Get();
    EventLoggingDebugger::LogDebug(Format("{0}, initialised: {1}", event.EventName, attribution.IsInitialized()));
    UpdateCustomUserId(event.UserProperty.UserId);

    IAttribution::Values values;
    for (const auto& [name, value] : event.ParamList) AddValue(values, name, value);
    // These names are taken: an event parameter called "env", for instance, makes AddValue throw
    // here, before SendEvent, so nothing of that event is sent.
    AddValue(values, "message", EventPayloadFactory::GameEventMessage);
    AddValue(values, "game_id", event.Config.GameId);
    AddValue(values, "env", event.Config.Env);
    AddValue(values, "log_api_ver", event.Config.LogApiVersion);
    attribution.SendEvent(event.EventName, values);
}

void AppsFlyerEventLogger::UpdateCustomUserId(const std::string& userId) {
    IAttribution& attribution = Service<IAttribution>::Get();
    // Before the service runs, the id is not remembered, so a later event tries again. Afterwards
    // an unchanged id is not set twice.
    if (!attribution.IsInitialized() || userId == _customUserId) return;
    attribution.SetCustomerUserId(userId);
    _customUserId = userId;
}

}  // namespace Orvane::Brel
