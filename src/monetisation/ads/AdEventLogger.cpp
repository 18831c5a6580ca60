/*
 * Turns one advertisement event into a JSON object and hands it to EventLogManager. The type,
 * placement and tier go in first, then the extra parameters, which copies of an AdEventParams
 * share.
 */
#include "monetisation/ads/AdEventLogger.h"

#include "analytics/events/EventLogManager.h"

namespace Orvane::Brel {
namespace {

void AddAll(Json& target, const Json& members) {
    if (members.IsNull()) return;
    for (const auto& [key, value] : members.Members()) {
        if (target.Contains(key)) throw std::invalid_argument("The parameter has already been added: " + key);
        target[key] = value;
    }
}

}  // namespace

AdEventParams::AdEventParams(std::string placement, std::string tier, Json extraParams)
    : placement(std::move(placement)),
      tier(std::move(tier)),
      extraParams(std::make_shared<Json>(extraParams.IsNull() ? Json::Object() : std::move(extraParams))) {}

// Const, yet it changes the object behind the pointer, so the copies see the new keys too.
void AdEventParams::InsertAdditionalParams(const Json& additionalParams) const {
    AddAll(*extraParams, additionalParams);
}

void AdEventLogger::SendAdEventLog(std::string_view eventName, std::string_view adType,
                                   const AdEventParams& adEventParams) {
    if (adType.empty()) throw std::invalid_argument("ad_type is required!");
    Json parameters = Json::Object({{std::string(ParameterName_AdType), adType}});
    // An empty placement or tier is left out rather than sent as empty text, and its key is then
    // free for an extra parameter.
    if (!adEventParams.placement.empty()) parameters[ParameterName_Placement] = adEventParams.placement;
    if (!adEventParams.tier.empty()) parameters[ParameterName_Tier] = adEventParams.tier;
    AddAll(parameters, *adEventParams.extraParams);
    EventLogManager::Send(eventName, parameters);
}

}  // namespace Orvane::Brel
