#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace Orvane::Brel {

/// What one showing tells the analytics. Copies share the extra parameters, so what one event of a showing adds is
/// in its later ones.
struct AdEventParams {
    AdEventParams(std::string placement = {}, std::string tier = {}, Json extraParams = Json::Object());

    /// Throws std::invalid_argument at the first key that is there already.
    void InsertAdditionalParams(const Json& additionalParams) const;

    std::string placement;
    std::string tier;
    std::shared_ptr<Json> extraParams;
};

namespace AdEventLogger {

inline constexpr std::string_view AdType_RewardVideo = "RewardVideo";
inline constexpr std::string_view AdType_Interstitial = "Interstitial";
inline constexpr std::string_view AdType_Banner = "Banner";
inline constexpr std::string_view EventName_Load = "ad_load";
inline constexpr std::string_view EventName_Click = "ad_click";
inline constexpr std::string_view EventName_Show = "ad_show";
inline constexpr std::string_view EventName_Completed = "ad_completed";
inline constexpr std::string_view EventName_Failed = "ad_failed";
inline constexpr std::string_view ParameterName_Tier = "tier";
inline constexpr std::string_view ParameterName_Placement = "placement";
inline constexpr std::string_view ParameterName_AdType = "ad_type";
inline constexpr std::string_view ParameterName_ErrorCode = "error_code";

/// Throws std::invalid_argument for an empty type, and for an extra parameter that repeats a standard one.
void SendAdEventLog(std::string_view eventName, std::string_view adType, const AdEventParams& adEventParams = {});

}  // namespace AdEventLogger
}  // namespace Orvane::Brel
