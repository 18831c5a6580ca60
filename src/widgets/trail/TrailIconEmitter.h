#pragma once

#include <variant>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "widgets/trail/Easing.h"

namespace Orvane::UI {

class TrailIcon;

/// Flies icons across the screen, above everything else, to show that something travels from one place to another.
/// Its icons and repetitions end with it.
class TrailIconEmitter : public Object {
public:
    enum class BurstType { Linear, Bezier };
    /// A world position, or a node's.
    using Place = std::variant<Vec2, Handle<Node>>;

    /// The start is read now; a destination that is a node is followed as it moves.
    explicit TrailIconEmitter(const Place& start = {}, Place destination = {});
    ~TrailIconEmitter() override { Dispose(); }

    TrailIconEmitter& SetDuration(float seconds) { return Set(_flight.duration, seconds); }
    TrailIconEmitter& SetBurstType(BurstType type) { return Set(_flight.burstType, type); }
    TrailIconEmitter& SetEase(EaseType type) { return Set(_flight.easeType, type); }
    TrailIconEmitter& SetSourcePrefab(Template source) { return Set(_srcPrefab, std::move(source)); }
    TrailIconEmitter& SetAutoDestroyTrail(bool on) { return Set(_flight.autoDestroy, on); }
    TrailIconEmitter& SetScale(bool on) { return Set(_flight.scale, on); }
    /// Each icon turns by an angle from this range, either way.
    TrailIconEmitter& SetRotate(bool on, float minZ, float maxZ) { return Set(_spin, on ? Vec2{minZ, maxZ} : Vec2{}); }

    /// Raised with each icon as it arrives.
    Signal<Node&> onComplete;

    /// Throws std::logic_error without a template, a start or a destination.
    void Emit(int count);
    void EmitRepeat(int repeatCount, float interval) { EmitRepeat(1, repeatCount, interval); }
    void EmitRepeat(int emitCount, int repeatCount, float interval);
    /// One icon after every interval, until StopRepeat; nothing when emitCount is below 1.
    void PlayRepeat(int emitCount, float interval);
    bool IsPlayingRepeat() const { return IsTaskRunning(_repeat); }
    void StopRepeat() { StopTask(_repeat); }
    /// Removes the icons and stops every repetition; nothing can be emitted afterwards.
    void Dispose();

    /// How one icon flies.
    struct Flight {
        float duration = 1;
        BurstType burstType = BurstType::Linear;
        EaseType easeType = EaseType::OutQuart;
        bool autoDestroy = true;
        bool scale = false;
        float toRotate = 0;
        /// The curve's control point, in the world.
        Vec2 thirdPos;
    };

private:
    template <class T>
    TrailIconEmitter& Set(T& setting, T value) {
        setting = std::move(value);
        return *this;
    }
    Flight DrawFlight() const;
    Task<> Repeat(int emitCount, int repeatCount, float interval);
    Task<> RepeatForEver(float interval);
    void Step();

    Place _destination;
    Vec2 _startPos;
    Vec2 _destPos;
    Template _srcPrefab;
    Flight _flight;
    Vec2 _spin;
    Handle<Node> _canvas;
    std::vector<Handle<TrailIcon>> _listTrailIcon;
    int _emitId = 0;
    TaskId _repeat{};
};

/// One flying icon. The emitter adds it to a template that has none.
class TrailIcon : public Component {
public:
    /// Counted from 1 by its emitter.
    int id = 0;
    float destroyDelay = 1;
    EaseType scaleEaseType = EaseType::Linear;
    TrailIconEmitter::Flight flight;
    Signal<> OnComplete;

    bool IsDone() const { return _isDone; }
    void UpdateTrail(Vec2 start, Vec2 destination, float deltaTime);

    void Describe(Fields& fields) override;

private:
    Task<> SelfDestroy();

    float _totalTime = 0;
    bool _isDone = false;
};

}  // namespace Orvane::UI
