#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Node.h"
#include "gameplay/Define.h"

namespace Orvane {

class Collider;
class LineRenderer;
class SpriteRenderer;
struct CastHit;

/// Turns the finger into a shot and shows where that shot will go.
class Aiming : public Component {
public:
    /// One frame of aiming; a release fires.
    void Drag();
    /// Drops the aim that is under way.
    void Cancel();
    /// Shows the path of a shot without any finger, and answers where it ends.
    Vec2 Preview(Vec2 direction);
    /// Shows the plain line from the start of a shot to `end`, with the ball there.
    void PreviewTo(Vec2 end);
    void HidePreview() { Show(false); }

    const Collider& TouchArea() const { return *_touchArea; }
    void SetLaunchType(Define::LaunchType type);
    /// The ball that the preview shows and casts.
    void SetLook(int look);
    /// Where that ball starts.
    Vec2 Origin() const;

    /// The unit vector along `direction`; one flatter than the flattest shot allowed becomes (±1, tan of that angle).
    static Vec2 ClampElevation(Vec2 direction);

    void Describe(Fields& fields) override;

private:
    struct Sample {
        Vec2 direction;
        double time;
    };

    void LateUpdate() override;
    void Show(bool shown);
    void MarkBand();
    float Radius() const;
    std::optional<CastHit> RayCast(Vec2 from, Vec2 direction) const;
    Vec2 SteadyDirection() const;

    Handle<Collider> _touchArea;
    Handle<Node> _shootGraphic, _cancelArea, _cancelMark;
    Handle<LineRenderer> _line, _goldenLine;
    Handle<SpriteRenderer> _ballPreview;

    Define::LaunchType _launchType = Define::LaunchType::Touch;
    int _look = 1;
    std::optional<Vec2> _pressedAt;
    std::deque<Sample> _history;  ///< Each change of direction, oldest first.
};

}  // namespace Orvane
