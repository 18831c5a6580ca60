#pragma once

#include <optional>

#include "engine/core/Describe.h"
#include "foundation/config/BrelConfig.h"

namespace Orvane::Brel {

/// A build environment, as the maker's servers spell it.
enum class Env { dev, qa, prod };
ORVANE_ENUM(Env, dev, qa, prod)

/// None when the build names no environment.
constexpr std::optional<Env> BuildEnv() {
    if (BrelConfig::Env::IsUnset) return std::nullopt;
    return static_cast<Env>(static_cast<int>(BrelConfig::Env::Current) - 1);
}

}  // namespace Orvane::Brel
