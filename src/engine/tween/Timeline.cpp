#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Orvane {
namespace {

/// Frame times add up with rounding; this keeps half a second from taking 31 frames.
constexpr double Rounding = 1e-5;

void Notify(const std::function<void()>& callback) {
    // A copy, since a callback may replace itself.
    if (callback) Guarded(std::function(callback));
}

}  // namespace

/// Keeps every timeline until it has ended, and moves those on that are not parts of a sequence.
class Timeline::Player : public Object {
public:
    Player() { FrameLoop::On(Phase::Animation).Connect(this, &Player::Update); }

    std::vector<std::shared_ptr<Timeline>> timelines;

private:
    void Update() {
        // One that a callback starts has its first frame with the next.
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            Timeline& timeline = *timelines[i];
            if (!timeline.IsActive()) {
                timeline.End(false);
            } else if (!timeline._isPart && !timeline.paused) {
                const float delta = timeline.unscaled ? Time::UnscaledDelta : Time::Delta();
                if (delta > 0) timeline.PlayTo(std::max(timeline._position, 0.0) + delta);
            }
        }
        std::erase_if(timelines, [](const auto& timeline) { return timeline->_ended; });
    }
};

std::shared_ptr<Timeline> Timeline::Start(Object& target, float seconds, Blend blend) {
    return Global<Player>().timelines.emplace_back(std::make_shared<Timeline>(target, seconds, std::move(blend)));
}

std::vector<std::shared_ptr<Timeline>> Timeline::Active() {
    std::vector<std::shared_ptr<Timeline>> active;
    std::ranges::copy_if(Global<Player>().timelines, std::back_inserter(active), &Timeline::IsActive);
    return active;
}

Timeline::Timeline(Object& target, float seconds, Blend blend)
    : owner(target), _target(target), _blend(std::move(blend)), _duration(std::max(seconds, 0.f)) {}

void Timeline::Append(const std::shared_ptr<Timeline>& part) {
    _lastAppended = _duration;
    Insert(_duration, part);
}

void Timeline::Insert(float start, const std::shared_ptr<Timeline>& part) {
    if (!part) return;
    if (part->plays < 0) throw std::logic_error("An endless tween cannot be part of a sequence");
    part->_isPart = true;
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, part});
    _duration = std::max(_duration, static_cast<float>(start + part->Length()));
    if (_ended) part->End(false);
}

void Timeline::Complete() {
    if (plays < 0) return Kill();
    if (IsActive()) PlayTo(Length());
}

void Timeline::Kill() {
    End(false);
}

double Timeline::Length() const {
    return plays < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(_duration) * plays;
}

void Timeline::PlayTo(double position) {
    try {
        if (Seek(position)) End(true);
    } catch (...) {
        Log::Unhandled();
        End(false);
    }
}

bool Timeline::Seek(double position) {
    const bool atEnd = position + Rounding >= Length();
    position = atEnd ? Length() : position;
    const double previous = std::exchange(_position, position);
    const bool waiting = !atEnd && position < delay;
    if (!IsActive() || position == previous || (waiting && previous < delay)) return false;

    const double elapsed = std::max(position - delay, 0.0);
    int play = _duration > 0 ? static_cast<int>(elapsed / _duration) : 0;
    if (atEnd) play = plays - 1;
    const auto isBackward = [&](int index) { return yoYo && index % 2 == 1; };

    while (_play != play && IsActive()) {
        const bool onward = _play < play;
        const bool leavesAtEnd = onward != isBackward(_play);
        Show(leavesAtEnd ? _duration : Before);
        if (!yoYo) Show(leavesAtEnd ? Before : _duration);
        _play += onward ? 1 : -1;
    }
    const double time = atEnd ? _duration : elapsed - static_cast<double>(_duration) * play;
    Show(waiting ? Before : isBackward(play) ? _duration - time : time);

    if (IsActive()) Notify(onUpdate);
    return atEnd && IsActive();
}

void Timeline::Show(double time) {
    if (!IsActive()) return;
    const bool forward = time >= std::exchange(_shownTime, time);
    if (_blend)
        _blend(Evaluate(ease, time >= _duration ? 1.f : time <= 0 ? 0.f : static_cast<float>(time / _duration)));

    // Going back, the later parts are undone first, so that a value ends up where the earliest found it.
    for (std::size_t i = 0; i < _parts.size() && IsActive(); ++i) {
        const auto [start, part] = _parts[forward ? i : _parts.size() - 1 - i];
        if (part->Seek(time - start) && forward) Notify(part->onComplete);
    }
}

void Timeline::End(bool completed) {
    const bool heard = IsActive();
    if (std::exchange(_ended, true)) return;
    for (const Part& part : std::exchange(_parts, {})) part.timeline->End(completed);
    // A part has had its OnComplete as its sequence passed its end.
    if (heard && !(completed && _isPart)) Notify(completed ? onComplete : onKill);
    // They may hold the tween itself. One that is running now is a copy.
    onUpdate = onComplete = onKill = nullptr;
    _outcome.TrySetResult(completed);
}

}  // namespace Orvane
