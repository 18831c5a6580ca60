#pragma once

#include "engine/core/Math.h"

namespace Orvane {

/// Lightness, chroma and hue (in radians) of the Oklab space, where equal steps look equal.
struct Oklch {
    float L = 0;
    float C = 0;
    float h = 0;
};

Oklch ToOklch(Color color);
/// Colours outside what a screen shows are clamped channel by channel.
Color FromOklch(Oklch color, float alpha = 1);

/// A blend that walks lightness, chroma and hue from one colour to the other, the short way round the hue circle, so
/// that the colours between two bright ones stay bright instead of greying as they do when red, green and blue are
/// blended.
Color MixOklch(Color from, Color to, float t);

}  // namespace Orvane
