/*
 * Converts colours between gamma-encoded sRGB and Oklch by way of linear light, and blends them in
 * Oklch. MixOklch takes both ends apart with ToOklch, interpolates the parts and rebuilds the
 * colour with FromOklch; alpha is blended apart from that and never converted.
 */
#include "engine/core/ColorSpace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orvane {
namespace {

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Negative channels, which colours outside the gamut produce, take the straight branch, so pow
// never gets a negative base; the clamp then makes them 0.
float FromLinear(float channel) {
    const float encoded = channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
    return std::clamp(encoded, 0.f, 1.f);
}

}  // namespace

Oklch ToOklch(Color color) {
    const float r = ToLinear(color.r), g = ToLinear(color.g), b = ToLinear(color.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    const float L = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
    const float A = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    const float B = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    // The hue lies between -pi and pi.
    return {L, std::hypot(A, B), std::atan2(B, A)};
}

Color FromOklch(Oklch color, float alpha) {
    const float A = color.C * std::cos(color.h), B = color.C * std::sin(color.h);
    const float l = std::pow(color.L + 0.3963377774f * A + 0.2158037573f * B, 3.f);
    const float m = std::pow(color.L - 0.1055613458f * A - 0.0638541728f * B, 3.f);
    const float s = std::pow(color.L - 0.0894841775f * A - 1.2914855480f * B, 3.f);
    return {FromLinear(4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s),
            FromLinear(-1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s),
            FromLinear(-0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s), alpha};
}

Color MixOklch(Color from, Color to, float t) {
    const Oklch a = ToOklch(from), b = ToOklch(to);
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    // A grey has no hue of its own: it takes the other colour's, so that only the chroma changes.
    const float hueFrom = a.C < 1e-4f ? b.h : a.h, hueTo = b.C < 1e-4f ? hueFrom : b.h;
    // The difference of two such hues can reach almost a full turn, so it is brought within half a
    // turn. From 3 to -3 radians it is -6, which becomes about 0.28: the blend crosses pi instead
    // of running back through 0.
    float turn = std::fmod(hueTo - hueFrom, Turn);
    if (turn > Turn / 2) turn -= Turn;
    if (turn < -Turn / 2) turn += Turn;
    // The blended hue may pass pi, which does not matter to the sine and cosine that use it.
    return FromOklch({Lerp(a.L, b.L, t), Lerp(a.C, b.C, t), hueFrom + turn * t}, Lerp(from.a, to.a, t));
}

}  // namespace Orvane
