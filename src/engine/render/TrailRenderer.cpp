/*
 * Records where the node has been and draws a ribbon back along that way. LateUpdate adds marks
 * and keeps them few; Draw walks them from the newest, and an age of 0 at the node and 1 at the
 * tail decides width and colour.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

bool RunsStraightOn(Vec2 first, Vec2 second) {
    constexpr float Tolerance = 0.01f;
    // The dot product has to be positive, so a turn straight back does not count; beyond that, the
    // tangent of the angle must be below 0.01.
    return std::abs(Cross(first, second)) < Tolerance * Dot(first, second);
}

}  // namespace

ORVANE_COMPONENT(TrailRenderer, Graphic, time, width, endWidth, endColor, unscaled)

double TrailRenderer::Now() const {
    return unscaled ? Time::Unscaled() : Time::Scaled();
}

void TrailRenderer::LateUpdate() {
    const Mark mark{GetNode().WorldPosition(), Now()};
    // One mark that is too old stays, for the tail to be found between it and the next.
    while (_marks.size() > 1 && mark.time - _marks[1].time >= time) _marks.erase(_marks.begin());

    if (!_marks.empty() && _marks.back().position == mark.position) {
        // While the node rests, a lone mark moves along in time, so the next start is not dated
        // from the last stop.
        if (_marks.size() == 1) _marks.back() = mark;
        return;
    }
    if (_marks.size() > 1) {
        const Mark &before = _marks[_marks.size() - 2], &last = _marks.back();
        // The limit on the span lets old marks go on dropping out during a long straight run.
        if (last.time - before.time < time &&
            RunsStraightOn(last.position - before.position, mark.position - last.position))
            _marks.pop_back();
    }
    _marks.push_back(mark);
}

void TrailRenderer::Draw(Painter& painter, const Rect&) const {
    if (_marks.size() < 2 || time <= 0) return;
    const DrawState& state = painter.State();
    const float unit =
        state.underCanvas ? GetNode().FindInParents<Canvas>()->GetNode().WorldTransform().xAxis.Length() : 1;
    const Color tailColor = endColor.value_or(color.WithAlpha(0));
    const auto extend = [&](Vec2 point, Vec2 across, float age) {
        painter.ExtendRibbon(point, across, Lerp(width, endWidth, age) * unit, Lerp(color, tailColor, age));
    };

    painter.SetSpace({});
    painter.additive = additive;
    painter.BeginRibbon(std::max(width, endWidth) * unit);
    const double now = Now();
    Vec2 from = state.placement.transform.origin;
    float fromAge = 0;
    for (auto mark = _marks.rbegin(); mark != _marks.rend() && fromAge < 1; ++mark) {
        // A body is drawn up to one physics step behind its place, so the newest marks may lie ahead of it.
        if (now - mark->time < Time::FixedDelta) continue;
        float age = static_cast<float>(now - mark->time) / time;
        Vec2 to = mark->position;
        // Cuts the segment at age 1: between ages 0.6 and 1.4 the cut is at 0.4 / 0.8, halfway.
        // The exchange also sets the age to 1, which ends the loop.
        if (age > 1) to = Lerp(from, to, (1 - fromAge) / (std::exchange(age, 1.f) - fromAge));
        // A step without length has no direction and adds nothing to the ribbon.
        if (const Vec2 across = Perpendicular(to - from).Normalized(); across != Vec2{}) {
            extend(from, across, fromAge);
            extend(to, across, age);
        }
        from = to;
        fromAge = age;
    }
}

}  // namespace Orvane
