#pragma once

#include <optional>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Orvane {

enum class TweenedProperty { X, Y, Scale, Rotation, Alpha };
ORVANE_ENUM(TweenedProperty, X, Y, Scale, Rotation, Alpha)

enum class TweenRepeat { Once, Loop, YoYo };
ORVANE_ENUM(TweenRepeat, Once, Loop, YoYo)

/// A tween of one property of its node that a template sets up, and that can be played either way and paused:
/// `<with.TweenPlayer property="Scale" from="1" to="0.9" duration="0.1"/>`. Position, rotation and scale are relative
/// to what the node has when it is first played. It runs only while it is in play.
class TweenPlayer : public Component {
public:
    TweenedProperty property = TweenedProperty::Scale;
    float from = 1;
    float to = 1;
    float duration = 0.2f;
    /// Before a forward play from the start.
    float delay = 0;
    Ease ease = Ease::OutQuad;
    TweenRepeat repeat = TweenRepeat::Once;
    bool unscaled = true;
    /// Restarts whenever it comes into play.
    bool autoPlay = false;

    /// Stops, showing `from`.
    void Rewind();
    /// Both go on from where it stands.
    void PlayForward();
    void PlayReverse();
    void Pause();
    bool IsPlaying() const { return _ticking.IsConnected(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Play(bool forward);
    void Advance();
    void Show();

    float _time = 0;
    bool _forward = true;
    std::optional<Vec2> _rest;
    ScopedConnection _ticking;
};

}  // namespace Orvane
