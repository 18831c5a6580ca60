#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

namespace Orvane {

class Object;
class Timeline;

/// A change under way, made by one of the `Tweens` functions. It starts by itself, from the value that its target has
/// on its first frame, and ends with that target, so nobody need keep it. Copies refer to the same change; an empty
/// or ended one ignores every call.
///
///     Tweens::Move(node, to, 0.3f).SetEase(Ease::OutCubic).Unscaled().OnComplete([this] { Landed(); });
///     co_await Tweens::Fade(group, 0, 0.5f);
class Tween {
public:
    /// As a number of plays: without end.
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// `OutQuad` unless set. A sequence has none of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `plays` times in all, each from the start.
    Tween Loop(int plays = Forever) const;
    /// Plays `plays` times in all, every second one backward: 2 is there and back.
    Tween YoYo(int plays = Forever) const;
    /// Runs on real time, also while the game is paused or sped up. A sequence decides this for its parts.
    Tween Unscaled(bool unscaled = true) const;
    /// Ends with `owner` too. For callbacks that use an object which may go before the target does.
    Tween OwnedBy(Object& owner) const;

    /// Each replaces the callback set before. None is called once the target is gone.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Called when it is killed before its end.
    Tween OnKill(std::function<void()> callback) const;

    /// Not ended yet, though perhaps paused.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// Ends it where it stands.
    void Kill() const;
    /// Jumps to its end, with the callbacks on the way. One that loops forever is killed.
    void Complete() const;

    /// True once it has run to its end; false when it was killed or its target went away.
    Task<bool> Finished() const;
    auto operator co_await() const { return Finished().operator co_await(); }

protected:
    friend class Sequence;

    std::shared_ptr<Timeline> _timeline;
};

/// Tweens and calls in a row, played as one tween. Put it together before its first frame and set loops and callbacks
/// last. It takes its parts over: they are killed with it, and one whose own target is gone or killed is skipped.
///
///     Tweens::Sequence(*this).Append(Tweens::Scale(node, 1.5f, 0.1f)).Join(Tweens::Fade(image, 0, 0.1f)).Loop(2);
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts `part` when all before it has ended.
    Sequence Append(const Tween& part) const;
    /// Starts `part` together with what was appended last.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float atSeconds, const Tween& part) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    Tween Wait(float seconds) const;
};

}  // namespace Orvane
