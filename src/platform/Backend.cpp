/*
 * Reads a remote text as yes or no: whatever is not listed, the empty text of an unset key
 * included, is false.
 */
#include "platform/Backend.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace Orvane::Platform {

bool IRemoteConfig::GetBool(std::string_view key) const {
    static constexpr std::array<std::string_view, 6> Truths{"1", "true", "t", "yes", "y", "on"};
    return std::ranges::find(Truths, Strings::ToLower(GetString(key))) != Truths.end();
}

}  // namespace Orvane::Platform
