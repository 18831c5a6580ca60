#include "widgets/trail/Easing.h"

#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace Orvane::UI {

float Easing::GetEase(EaseType type, float x, const Curve* curve) {
    if (type == EaseType::CustomCurve && curve) return curve->Evaluate(x);
    if (type == EaseType::CustomInOutScale) {
        const float distance = std::max(x, 1 - x);
        return x >= 1 ? 0.01f : 1 - distance * distance;
    }
    // The others are the engine's eases of the same names.
    const auto ease = ParseEnum<Ease>(EnumName(type));
    return ease ? Evaluate(*ease, x) : x;
}

}  // namespace Orvane::UI
