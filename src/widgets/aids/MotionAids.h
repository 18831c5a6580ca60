#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// Small components that move their own node, or pass on what its animator says.
namespace Orvane::UI {

/// Turns clockwise.
class RotateObject : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 30;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

/// Swells and shrinks while it is in play.
class PulseImage : public Component {
public:
    float peakScale = 1.5f;
    /// Of each way.
    float duration = 1;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _time = 0; }
    void Update() override;

    float _time = 0;
};

/// Fades the node's text out and in while it is in play.
class PulseText : public Component {
public:
    float minAlpha = 0;
    float maxAlpha = 1;
    /// Of each way.
    float duration = 1.5f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _time = 0; }
    void Update() override;

    float _time = 0;
};

/// Restarts and plays the node's TweenPlayers whenever it comes into play.
class PlayTweenOnEnalbe : public Component {
    void OnEnable() override;
};

/// Plays the node's animation once each time it comes into play, and holds the last frame.
class AnimatorPlayOnceHandler : public Component {
    void OnEnable() override;
    Task<> PlayOnce();
};

/// Switches its node off at the animation event "DeactivateGameObject".
class AnimationEvent : public Component {
public:
    void DeactivateGameObject() { SetNodeActive(false); }

private:
    void OnCreate() override;
};

class IAnimationEvent {
public:
    virtual void OnAnimationEndEvent() = 0;

protected:
    ~IAnimationEvent() = default;
};

/// At the animation event "EndEvent", tells the target and, unless `staysActive`, switches its node off.
class AnimationEventHandler : public Component {
public:
    OptionalHandle<Node> targetObject;
    bool staysActive = false;

    void EndEvent();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

}  // namespace Orvane::UI
