/*
 * Plays an animation's states on a node. OnEnable binds the pose and connects Advance to the frame
 * loop; Advance then moves the playback's time on, has the pose show it, raises the events passed
 * and goes on to the next state. Everything turns on `_playback`: Play puts a new one in its place
 * and Stop and OnDisable drop it, which is how code further up the stack, or a waiting coroutine,
 * learns that its state has been left.
 */
#include "engine/tween/Animator.h"

#include <fmt/format.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Pose.h"

namespace Orvane {

/// One run of a state, from Play until another takes its place.
struct Animator::Playback {
    /// Frame times add up with rounding, which must not cost a frame.
    bool Reached(double moment) const { return time + 1e-5 >= moment; }
    // Stays true once a loop is complete, though `time` has gone back to the start.
    bool HasPlayed() const { return loops > 0 || Reached(state.length); }
    // A loop of no length counts as a plain state, since Advance would otherwise subtract 0 from
    // the time without end.
    bool Loops() const { return state.loop && state.length > 0; }

    const Animation::State& state;
    /// Within the current loop.
    double time = 0;
    int loops = 0;
    // Index of the first event not yet raised in this loop; it relies on the events being in order
    // of time.
    std::size_t nextEvent = 0;
    bool over = false;
};

ORVANE_COMPONENT(Animator, Component, _animation, _start, speed, unscaled)

Animator::Animator(std::string animation) : _animation(std::move(animation)) {}
Animator::~Animator() = default;

void Animator::Play(std::string_view name, float normalizedTime) {
    const Animation::State* state = Data().Find(name);
    if (!state)
        return Log::Fault(fmt::format("{}: animations/{}.xml has no state '{}'", GetNode().Path(), _animation, name));

    const float time = Clamp01(normalizedTime) * state->length;
    _playback = std::make_shared<Playback>(*state, time);
    // Events at or before the starting point count as passed: with events at 0, 0.5 and 1, a start
    // at 0.5 gives index 2. From 0, an event at 0 is still raised by the next Advance.
    if (time > 0)
        _playback->nextEvent =
            std::ranges::upper_bound(state->events, time, {}, &Animation::Event::time) - state->events.begin();
    // The connection exists only while the animator is in play. Without it nothing is shown yet,
    // and OnEnable picks the playback up.
    _cued = !_ticking.IsConnected();
    if (!_cued) _pose->Enter(*state, time);
}

void Animator::Continue(std::string_view state) {
    // A state that has ended is still the current one, so this does not start it again.
    if (CurrentState() != state) Play(state);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!IsActiveAndEnabled()) return;
    const auto state = std::ranges::find(Data().states, trigger, &Animation::State::trigger);
    if (state != Data().states.end()) Play(state->name);
}

void Animator::Stop() {
    _playback.reset();
    _cued = false;
    if (_pose) _pose->Rest();
}

bool Animator::HasState(std::string_view state) const {
    return Data().Find(state) != nullptr;
}

std::string_view Animator::CurrentState() const {
    return _playback ? _playback->state.name : std::string_view();
}

float Animator::NormalizedTime() const {
    if (!_playback) return 1;
    // Two loops and 0.5 s into a state of 2 s give 2.25. Asking Reached first also avoids dividing
    // by a length of 0.
    return _playback->loops + (_playback->Reached(Length()) ? 1 : static_cast<float>(_playback->time / Length()));
}

float Animator::Length() const {
    return _playback ? _playback->state.length : 0;
}

Task<bool> Animator::WaitForEnd() {
    // The coroutine is static and takes a handle, so that it can notice the animator's destruction
    // instead of relying on `this`.
    return WaitForEndOf(this);
}

Task<bool> Animator::WaitForEndOf(Handle<Animator> animator) {
    co_await NextFrame();
    if (!animator || !animator->IsActiveAndEnabled()) co_return false;
    // Holding the playback lets HasPlayed still answer true after Advance has finished it and
    // moved on to the next state in the same frame. At rest there is nothing to wait for, and the
    // result is true.
    auto playback = animator->_playback;
    while (playback && !playback->HasPlayed()) {
        if (!animator || !animator->IsActiveAndEnabled() || animator->CurrentState() != playback->state.name)
            co_return false;
        // The same state may have been started over.
        playback = animator->_playback;
        co_await NextFrame();
    }
    co_return true;
}

void Animator::OnEnable() {
    if (!_pose) _pose = std::make_unique<Pose>(Data(), GetNode());
    // Must come before Play below, which only cues the state while this is not connected.
    _ticking = FrameLoop::On(Phase::Animation).Connect([this] { Advance(); });

    const std::string& start = _start ? *_start : Data().start;
    if (std::exchange(_cued, false)) {
        _pose->Enter(_playback->state, static_cast<float>(_playback->time));
    } else if (start.empty()) {
        // Disabling the component alone left the last frame showing; this clears it.
        Stop();
    } else {
        Play(start);
    }
}

void Animator::OnDisable() {
    _ticking.Disconnect();
    _playback.reset();
    if (_pose && !GetNode().IsActiveInHierarchy()) _pose->Rest();
}

const Animation& Animator::Data() const {
    if (!_data) _data = Animation::Load(_animation);
    return *_data;
}

void Animator::Advance() {
    if (!_playback || _playback->over) return;
    // A handler may replace `_playback`; this copy keeps the old one alive until the method
    // returns.
    const auto playback = _playback;
    const Animation::State& state = playback->state;
    // A negative speed counts as 0, so time never runs backwards here.
    playback->time += std::max(speed, 0.f) * (unscaled.value_or(_data->unscaled) ? Time::UnscaledDelta : Time::Delta());

    // One long frame can pass several loops: at 1.2 s with a length of 0.5 it turns twice, leaving
    // 0.2 s. Each turn raises its remaining events before the time is taken back.
    while (playback->Loops() && playback->Reached(state.length)) {
        if (!RaiseEvents(*playback)) return;
        playback->time -= state.length;
        playback->nextEvent = 0;
        ++playback->loops;
    }
    playback->over = playback->Reached(state.length);
    // Shown before the events are raised, so that handlers find the nodes in this frame's pose.
    _pose->Show(state, playback->over ? state.length : static_cast<float>(playback->time));
    if (RaiseEvents(*playback) && playback->over && !state.next.empty()) Play(state.next);
}

bool Animator::RaiseEvents(Playback& playback) {
    const auto& events = playback.state.events;
    // Compares identity, not names, so a handler that starts the same state over also ends this
    // run.
    while (_playback.get() == &playback) {
        if (playback.nextEvent == events.size() || !playback.Reached(events[playback.nextEvent].time)) return true;
        EventRaised.RaiseGuarded(events[playback.nextEvent++].name);
    }
    return false;
}

}  // namespace Orvane
