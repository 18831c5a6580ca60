#pragma once

#include <string>

namespace Orvane::Brel::BrelUUID {

/// The device's stable identifier. Empty when it gives none; it is then asked again next time.
std::string GetUniqueId();

}  // namespace Orvane::Brel::BrelUUID
