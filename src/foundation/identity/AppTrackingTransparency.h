#pragma once

namespace Orvane::AppTrackingTransparency {

/// The start-up's place for the tracking-permission request, which this platform does not have.
inline void CheckAppTrackingTransparency() {}

}  // namespace Orvane::AppTrackingTransparency
