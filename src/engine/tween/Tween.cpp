/*
 * Passes each call on a tween handle to the timeline that it shares with its copies; an empty
 * handle does nothing. Setters return a copy pointing at the same timeline, so calls chain in any
 * grouping. A sequence is such a handle whose timeline takes other timelines as parts. Its
 * intervals and callbacks are parts too, made by `Wait`.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"

namespace Orvane {

Tween Tween::SetEase(Ease ease) const {
    if (_timeline) _timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_timeline) _timeline->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::Loop(int plays) const {
    // 0 counts as one play; negative counts such as `Forever` pass unchanged.
    if (_timeline) _timeline->plays = plays == 0 ? 1 : plays;
    return *this;
}

Tween Tween::YoYo(int plays) const {
    // The flag outlasts this call: a later `Loop(4)` changes the count and still alternates.
    if (_timeline) _timeline->yoYo = true;
    return Loop(plays);
}

Tween Tween::Unscaled(bool unscaled) const {
    if (_timeline) _timeline->unscaled = unscaled;
    return *this;
}

Tween Tween::OwnedBy(Object& owner) const {
    if (_timeline) _timeline->owner = owner;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    // Tests more than the pointer, so an ended timeline does not take hold of a callback and
    // whatever it captured.
    if (IsActive()) _timeline->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive()) _timeline->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (IsActive()) _timeline->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_timeline->paused;
}

void Tween::Pause() const {
    if (_timeline) _timeline->paused = true;
}

void Tween::Resume() const {
    if (_timeline) _timeline->paused = false;
}

void Tween::Kill() const {
    if (_timeline) _timeline->Kill();
}

void Tween::Complete() const {
    if (_timeline) _timeline->Complete();
}

Task<bool> Tween::Finished() const {
    if (_timeline) return _timeline->Finished();
    // With no timeline to wait for, the result is set before the wait, so the caller gets false at
    // once instead of hanging.
    const Completion<bool> never;
    never.TrySetResult(false);
    return never.Wait();
}

Sequence Sequence::Append(const Tween& part) const {
    if (_timeline) _timeline->Append(part._timeline);
    return *this;
}

Sequence Sequence::Join(const Tween& part) const {
    return _timeline ? Insert(_timeline->LastAppended(), part) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& part) const {
    if (_timeline) _timeline->Insert(atSeconds, part._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Wait(seconds));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Wait(0).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return Insert(atSeconds, Wait(0).OnComplete(std::move(callback)));
}

Tween Sequence::Wait(float seconds) const {
    // The pause targets the sequence's current owner, so an `OwnedBy` call affects only the waits
    // added after it.
    return IsActive() ? Tween(Timeline::Start(*_timeline->owner, seconds)) : Tween();
}

}  // namespace Orvane
