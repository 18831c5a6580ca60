#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Orvane {

class Collider;

namespace Utils {

/// Whether the pointer is over `area`.
bool IsMouseInArea(const Collider& area);

}  // namespace Utils

namespace Extension {

/// Spreads the words of `text` evenly over `unit` lines.
std::string InsertLineBreaks(std::string_view text, int unit);
/// `newColor` with the opacity of `color`.
constexpr Color ChangeRGB(Color color, Color newColor) {
    newColor.a = color.a;
    return newColor;
}

}  // namespace Extension
}  // namespace Orvane
