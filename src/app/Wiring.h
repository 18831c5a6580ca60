#pragma once

namespace Orvane {

/// Provides every interface through which a floor calls one above it. Nothing runs yet.
void ConnectFloors();
/// Starts what must be there before the first scene, in order.
void RunLoadHooks();

}  // namespace Orvane
