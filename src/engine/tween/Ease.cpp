/*
 * Computes eased progress from one `In` function per family, which Out and InOut mirror into the
 * other two forms. Evaluate settles both ends itself, so the family functions only get values
 * above 0 and up to 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Orvane {
namespace {

constexpr float Overshoot = 1.70158f;

// Each family is given by its `In` form.
float Sine(float x) {
    return 1 - std::cos(x * Pi / 2);
}
float Quad(float x) {
    return x * x;
}
float Cubic(float x) {
    return x * x * x;
}
float Quart(float x) {
    return Quad(x) * Quad(x);
}
float Quint(float x) {
    return Quart(x) * x;
}
// Is 1 at x = 1 but about 0.001 at 0, so the exact start comes from Evaluate's early return.
float Expo(float x) {
    return std::exp2(10 * x - 10);
}
float Circ(float x) {
    return 1 - std::sqrt(1 - x * x);
}

// Dips below 0 before rising: with Overshoot, to about -0.1 near x = 0.42.
float BackBy(float overshoot, float x) {
    return x * x * ((overshoot + 1) * x - overshoot);
}
float Back(float x) {
    return BackBy(Overshoot, x);
}
// Dips to about -0.2, which InOut halves, so that the combined ease swings out about as far as
// Back.
float WideBack(float x) {
    return BackBy(Overshoot * 1.525f, x);
}

// A cosine that swings once per `period`, under Expo as its growing envelope. Counting from x - 1
// puts a crest exactly at the end, where the result is 1.
float ElasticOf(float period, float x) {
    return Expo(x) * std::cos((x - 1) * 2 * Pi / period);
}
float Elastic(float x) {
    return ElasticOf(0.3f, x);
}
float SlowElastic(float x) {
    return ElasticOf(0.45f, x);
}

/// Four parabolic hops, each half as long and a quarter as high as the next.
float Bounce(float x) {
    // Measured back from the end, where the value is 1. At x = 0.5 it is 1.375, in the second
    // branch: 0.25 - 0.125² = 0.234375. Neighbouring hops meet at 0.
    const float fall = (1 - x) * 2.75f;
    if (fall < 1) return 1 - Quad(fall);
    if (fall < 2) return 0.25f - Quad(fall - 1.5f);
    if (fall < 2.5f) return 0.0625f - Quad(fall - 2.25f);
    return 0.015625f - Quad(fall - 2.625f);
}

// Turns the curve about its centre: Quad at 0.25 becomes 1 - 0.75² = 0.4375.
float Out(float (*in)(float), float x) {
    return 1 - in(1 - x);
}
// Two half-size copies that meet at 0.5: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float x) {
    return x < 0.5f ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

}  // namespace

float Evaluate(Ease ease, float x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return x;
        // The jump to 1 is made by the check for x >= 1 above.
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(x);
        case Ease::OutSine: return Out(Sine, x);
        case Ease::InOutSine: return InOut(Sine, x);
        case Ease::InQuad: return Quad(x);
        case Ease::OutQuad: return Out(Quad, x);
        case Ease::InOutQuad: return InOut(Quad, x);
        case Ease::InCubic: return Cubic(x);
        case Ease::OutCubic: return Out(Cubic, x);
        case Ease::InOutCubic: return InOut(Cubic, x);
        case Ease::InQuart: return Quart(x);
        case Ease::OutQuart: return Out(Quart, x);
        case Ease::InOutQuart: return InOut(Quart, x);
        case Ease::InQuint: return Quint(x);
        case Ease::OutQuint: return Out(Quint, x);
        case Ease::InOutQuint: return InOut(Quint, x);
        case Ease::InExpo: return Expo(x);
        case Ease::OutExpo: return Out(Expo, x);
        case Ease::InOutExpo: return InOut(Expo, x);
        case Ease::InCirc: return Circ(x);
        case Ease::OutCirc: return Out(Circ, x);
        case Ease::InOutCirc: return InOut(Circ, x);
        case Ease::InBack: return Back(x);
        case Ease::OutBack: return Out(Back, x);
        case Ease::InOutBack: return InOut(WideBack, x);
        case Ease::InElastic: return Elastic(x);
        case Ease::OutElastic: return Out(Elastic, x);
        case Ease::InOutElastic: return InOut(SlowElastic, x);
        case Ease::InBounce: return Bounce(x);
        case Ease::OutBounce: return Out(Bounce, x);
        case Ease::InOutBounce: return InOut(Bounce, x);
    }
    // Reached only by a value that is none of the enumerators; it counts as linear.
    return x;
}

}  // namespace Orvane
