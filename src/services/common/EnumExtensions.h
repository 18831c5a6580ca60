#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "services/Identifiers.h"

namespace Orvane::EnumExtensions {

/// An enumeration's value as a signed 32-bit number. Throws std::overflow_error for one that does not fit.
template <class T>
    requires std::is_enum_v<T>
int ToInt32(T e) {
    using Underlying = std::underlying_type_t<T>;
    const auto value = static_cast<Underlying>(e);
    if (!std::in_range<std::int32_t>(value))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(value);
}

/// Whether the code stands for success.
inline bool Ok(GameErrorCode e) {
    return e == GameErrorCode::SUCCESS;
}

}  // namespace Orvane::EnumExtensions
