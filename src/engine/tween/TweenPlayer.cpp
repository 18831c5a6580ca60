/*
 * Runs a clock on the animation phase of the frame loop and turns it into a property value. `Play`
 * connects `Advance`, which moves the clock by a frame and has `Show` write the result to the
 * node. The connection itself is the playing state, so pausing just drops it and leaves the clock
 * where it is.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Channel.h"

namespace Orvane {
namespace {

std::pair<Channel, std::optional<Channel>> ChannelsOf(TweenedProperty property) {
    switch (property) {
        case TweenedProperty::X: return {Channel::X, {}};
        case TweenedProperty::Y: return {Channel::Y, {}};
        case TweenedProperty::Scale: return {Channel::ScaleX, Channel::ScaleY};
        case TweenedProperty::Rotation: return {Channel::Rotation, {}};
        case TweenedProperty::Alpha: break;
    }
    return {Channel::Alpha, {}};
}

}  // namespace

ORVANE_COMPONENT(TweenPlayer, Component, property, from, to, duration, delay, ease, repeat, unscaled, autoPlay)

void TweenPlayer::Rewind() {
    Pause();
    // The delay is the stretch of the clock below zero: a delay of 0.5 starts it at -0.5.
    _time = -delay;
    Show();
}

void TweenPlayer::PlayForward() {
    if (_time == 0) _time = -delay;
    Play(true);
}

void TweenPlayer::PlayReverse() {
    Play(false);
}

void TweenPlayer::Pause() {
    _ticking.Disconnect();
}

void TweenPlayer::OnEnable() {
    if (!autoPlay) return;
    Rewind();
    PlayForward();
}

void TweenPlayer::Play(bool forward) {
    _forward = forward;
    // While it is connected, only the direction changes, so it can turn round midway.
    if (!IsPlaying()) _ticking = FrameLoop::On(Phase::Animation).Connect([this] { Advance(); });
}

void TweenPlayer::Advance() {
    if (!IsActiveAndEnabled()) return;
    const float delta = unscaled ? Time::UnscaledDelta : Time::Delta();
    if (!_forward) {
        _time = std::max(_time - delta, 0.f);
        if (_time == 0) Pause();
    } else if (repeat == TweenRepeat::Once || duration <= 0) {
        // A duration of 0 also comes here, which keeps a zero period away from `fmod` below.
        _time = std::min(_time + delta, duration);
        if (_time == duration) Pause();
    } else {
        const float period = repeat == TweenRepeat::YoYo ? 2 * duration : duration;
        _time += delta;
        // Keeps the excess, so no time is lost between rounds: with a period of 0.4, 0.45 becomes
        // 0.05.
        if (_time >= period) _time = std::fmod(_time, period);
    }
    Show();
}

void TweenPlayer::Show() {
    // Mirrors the second half of a yo-yo: with a duration of 0.2, a clock of 0.3 gives min(0.3,
    // 0.1) = 0.1. Up to the duration it changes nothing.
    const float time = std::min(_time, 2 * duration - _time);
    const float progress = duration > 0 ? time / duration : _forward ? 1 : 0;
    const float value = std::lerp(from, to, Evaluate(ease, progress));

    Node& node = GetNode();
    const auto [first, second] = ChannelsOf(property);
    // Read once, before the first write. Reading it again later would take in this tween's own
    // output, and the offsets would pile up.
    if (!_rest) _rest = Vec2{ReadChannel(node, first), second ? ReadChannel(node, *second) : 0};
    WriteChannel(node, first, FromRest(first, _rest->x, value));
    if (second) WriteChannel(node, *second, FromRest(*second, _rest->y, value));
}

}  // namespace Orvane
