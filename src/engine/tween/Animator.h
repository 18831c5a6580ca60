#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {

struct Animation;
class Pose;

/// Plays the states of `assets/animations/<animation>.xml` on its node and the nodes below: `<with.Animator
/// animation="bob"/>`.
///
/// Each time it comes into play it begins its start state. A state that has ended keeps its last frame, and so does a
/// disabled animator. Whatever the current state does not move goes back to rest, as everything does when the node is
/// switched off. See docs/engine/animation.md.
class Animator : public Component {
public:
    explicit Animator(std::string animation = {});
    ~Animator() override;

    /// Raised with the name of each <event> that the state passes.
    Signal<const std::string&> EventRaised;

    float speed = 1;
    /// When set, overrides the file's choice between real time and game time.
    std::optional<bool> unscaled;

    /// Shows `state` at once, from `normalizedTime` on (1 is its end), also if it is playing already. While the
    /// animator is out of play, it is kept in place of the next start state. An unknown state is a fault.
    void Play(std::string_view state, float normalizedTime = 0);
    /// The same, but leaves the state running if it is the current one.
    void Continue(std::string_view state);
    /// Plays the state that answers to `trigger`, if there is one and the animator is in play. Triggers never queue.
    void SetTrigger(std::string_view trigger);
    /// Leaves the current state and puts everything back to rest.
    void Stop();

    bool HasState(std::string_view state) const;
    /// Empty at rest.
    std::string_view CurrentState() const;
    /// Plays of the current state so far: it passes 1 at the end of the first, looping or not. 1 at rest.
    float NormalizedTime() const;
    /// Of the current state, in seconds.
    float Length() const;

    /// Waits a frame, then for the end of the first play of the state that is current by then. False when another
    /// state cuts it short, or the animator is switched off or destroyed first.
    Task<bool> WaitForEnd();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;

    static Task<bool> WaitForEndOf(Handle<Animator> animator);

    const Animation& Data() const;
    void Advance();
    /// Raises the events of the current play that are due. False when a handler has taken the animator elsewhere.
    bool RaiseEvents(Playback& playback);

    std::string _animation;
    /// In place of the file's start state.
    std::optional<std::string> _start;
    mutable std::shared_ptr<const Animation> _data;
    std::unique_ptr<Pose> _pose;
    std::shared_ptr<Playback> _playback;
    /// Play was called while out of play.
    bool _cued = false;
    ScopedConnection _ticking;
};

}  // namespace Orvane
