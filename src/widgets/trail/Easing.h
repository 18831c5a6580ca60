#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Orvane {
class Curve;
}

namespace Orvane::UI {

/// The eases of a trail icon.
enum class EaseType {
    // clang-format off
    Linear, OutBack, InBack, InOutBack, InExpo, OutExpo, InOutExpo, InElastic, OutElastic, InOutElastic,
    InCirc, OutCirc, InOutCirc, OutQuad, InQuad, InOutQuad, OutQuart, InQuart, InOutQuart, OutQuint, InQuint, InOutQuint,
    // clang-format on
    CustomCurve,
    /// Rises to three quarters in the middle and falls away again.
    CustomInOutScale,
};
ORVANE_ENUM(EaseType, Linear, OutBack, InBack, InOutBack, InExpo, OutExpo, InOutExpo, InElastic, OutElastic,
            InOutElastic, InCirc, OutCirc, InOutCirc, OutQuad, InQuad, InOutQuad, OutQuart, InQuart, InOutQuart,
            OutQuint, InQuint, InOutQuint, CustomCurve, CustomInOutScale)

namespace Easing {

/// An unknown type, and CustomCurve without a curve, are linear.
float GetEase(EaseType type, float x, const Curve* curve = nullptr);

}  // namespace Easing

namespace BezierCurve {

constexpr Vec2 GetPosition(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}
constexpr Vec2 GetPosition(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return Lerp(GetPosition(p0, p1, p2, t), GetPosition(p1, p2, p3, t), t);
}

}  // namespace BezierCurve
}  // namespace Orvane::UI
