#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Completion.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace Orvane {

/// What a Tween refers to: a stretch of time over which it blends one value or, as a sequence, plays other timelines.
class Timeline {
public:
    /// Sets the value for an eased progress.
    using Blend = std::function<void(float)>;

    /// A new timeline, already on the frame loop. A sequence has no blend.
    static std::shared_ptr<Timeline> Start(Object& target, float seconds, Blend blend = {});
    /// All that have not ended, with the parts of sequences.
    static std::vector<std::shared_ptr<Timeline>> Active();

    Timeline(Object& target, float seconds, Blend blend);

    bool IsActive() const { return !_ended && _target && owner; }
    bool Targets(const Object& object) const { return _target == &object; }
    Task<bool> Finished() const { return _outcome.Wait(); }

    /// The length of one play.
    float Duration() const { return _duration; }
    /// Where the last appended part or interval starts.
    float LastAppended() const { return _lastAppended; }
    void Append(const std::shared_ptr<Timeline>& part);
    void Insert(float start, const std::shared_ptr<Timeline>& part);

    void Complete();
    void Kill();

    Handle<Object> owner;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int plays = 1;
    bool yoYo = false;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onUpdate, onComplete, onKill;

private:
    class Player;

    struct Part {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    /// A position ahead of any start.
    static constexpr double Before = -1;

    /// With the delay and all plays; infinite for an endless loop.
    double Length() const;
    /// Plays on to `position`, and ends there if that is the end.
    void PlayTo(double position);
    /// Shows `position`, passing through the ends of the plays in between. True on arriving at the very end.
    bool Seek(double position);
    /// Shows a time within one play.
    void Show(double time);
    void End(bool completed);

    Handle<Object> _target;
    Blend _blend;
    std::vector<Part> _parts;
    Completion<bool> _outcome;
    float _duration;
    float _lastAppended = 0;
    double _position = Before;
    double _shownTime = Before;
    int _play = 0;
    bool _isPart = false;
    bool _ended = false;
};

}  // namespace Orvane
