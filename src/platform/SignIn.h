#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace Orvane::Platform {

/// The games service's sign-in.
class ISignIn {
public:
    virtual ~ISignIn() = default;

    /// The account's id; none when the sign-in failed or was refused.
    virtual Task<std::optional<std::string>> Authenticate() = 0;
};

}  // namespace Orvane::Platform
