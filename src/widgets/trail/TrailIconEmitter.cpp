/*
 * Spawns copies of a template on a canvas of its own and flies them from a start to a destination.
 * Once a frame the emitter rereads the destination, drops icons that are done or gone and passes
 * the frame's time to the others, which then place, turn and scale themselves. Each icon copies
 * the flight settings when it is emitted, so a setter called later affects only later icons. A
 * template must be set before the first emission.
 */
#include "widgets/trail/TrailIconEmitter.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"

namespace Orvane::UI {
namespace {

/// Above the loading screen, toasts and system messages too.
constexpr int TopmostOrder = 32000;

/// Only looks depend on it.
struct TrailChance : RandomSource {};

// A node that is gone yields the caller's last known position, so icons keep flying to where it
// was.
Vec2 PositionOf(const TrailIconEmitter::Place& place, Vec2 lastKnown) {
    if (const Vec2* position = std::get_if<Vec2>(&place)) return *position;
    const auto& node = std::get<Handle<Node>>(place);
    return node ? node->WorldPosition() : lastKnown;
}

}  // namespace

ORVANE_COMPONENT(TrailIcon, Component, destroyDelay, scaleEaseType)

TrailIconEmitter::TrailIconEmitter(const Place& start, Place destination)
    : _destination(std::move(destination)),
      _startPos(PositionOf(start, {})),
      _destPos(PositionOf(_destination, {})),
      _canvas(Node::Create("TrailIcon")) {
    auto& canvas = _canvas->Add<Canvas>();
    canvas.sortingLayer = SortingLayer::Overlay;
    canvas.sortingOrder = TopmostOrder;
    _canvas->Add<CanvasGroup>().blocksRaycasts = false;
    FrameLoop::On(Phase::Update).Connect(this, &TrailIconEmitter::Step);
}

void TrailIconEmitter::Emit(int count) {
    if (!_srcPrefab) throw std::logic_error("_srcPrefab is null. Call 'SetSourcePrefab' method first ");
    // The middle of the screen is the world's origin, so one point there is no mistake.
    if (_startPos == Vec2{} && _destPos == Vec2{}) throw std::invalid_argument("startPos or destPos is Vector3.zero");

    // The handler is connected before the first update because a duration of 0 makes the icon
    // arrive within this very call. The canvas is tested before each icon, so the loop ends if
    // such a handler has removed it.
    for (int i = 0; i < count && _canvas; ++i) {
        Node& node = _srcPrefab.Instantiate(_canvas.Get());
        TrailIcon& icon = node.TryGet<TrailIcon>() ? node.Get<TrailIcon>() : node.Add<TrailIcon>();
        icon.id = ++_emitId;
        icon.flight = DrawFlight();
        icon.OnComplete.Connect(this, [this, &node] { onComplete.Raise(node); });
        _listTrailIcon.emplace_back(icon);
        icon.UpdateTrail(_startPos, _destPos, 0);
    }
}

TrailIconEmitter::Flight TrailIconEmitter::DrawFlight() const {
    RandomSource& chance = Global<TrailChance>();
    // Drawn in this order: the spin, its sense, the side of the curve, its angle, its reach.
    Flight flight = _flight;
    const float spin = chance.Range(_spin.x, _spin.y);
    flight.toRotate = chance.Value() < 0.5f ? -spin : spin;
    if (flight.burstType != BurstType::Bezier) return flight;
    const bool leftward = chance.Value() <= 0.5f;
    const float angle = chance.Range(90.f, 120.f);
    // For a path 10 long, an angle of 90 and a reach of 0.5 put the control point 5 from the
    // start, at right angles to the path.
    const Vec2 aside = (_destPos - _startPos).Rotated(leftward ? angle : -angle);
    flight.thirdPos = _startPos + aside * chance.Range(0.35f, 0.7f);
    return flight;
}

void TrailIconEmitter::EmitRepeat(int emitCount, int repeatCount, float interval) {
    RunTask(Repeat(emitCount, repeatCount, interval));
}

// Stops the endless repetition before it, so one runs at a time. Those of EmitRepeat are not kept
// in _repeat, and StopRepeat does not end them.
void TrailIconEmitter::PlayRepeat(int emitCount, float interval) {
    StopRepeat();
    if (emitCount >= 1) _repeat = RunTask(RepeatForEver(interval));
}

Task<> TrailIconEmitter::Repeat(int emitCount, int repeatCount, float interval) {
    for (int i = 0; i < repeatCount; ++i) {
        Emit(emitCount);
        co_await Delay(interval);
    }
}

Task<> TrailIconEmitter::RepeatForEver(float interval) {
    while (true) {
        co_await Delay(interval);
        Emit(1);
    }
}

void TrailIconEmitter::Dispose() {
    StopAllTasks();
    EndSubscriptions();
    _srcPrefab = {};
    _listTrailIcon.clear();
    // The destructor disposes again after an explicit call, when the canvas is already gone.
    if (_canvas) _canvas->Destroy();
}

void TrailIconEmitter::Step() {
    _destPos = PositionOf(_destination, _destPos);
    std::erase_if(_listTrailIcon, [](const auto& icon) { return !icon || icon->IsDone(); });
    // Copies, because an arrival may be the end of this emitter.
    const Vec2 start = _startPos;
    const Vec2 destination = _destPos;
    for (const auto& icon : std::vector(_listTrailIcon))
        if (icon) icon->UpdateTrail(start, destination, Time::Delta());
}

void TrailIcon::UpdateTrail(Vec2 start, Vec2 destination, float deltaTime) {
    if (_isDone) return;
    _totalTime += deltaTime;
    // Testing for the end first avoids dividing by a duration of 0 and makes the last progress
    // exactly 1. With a duration of 2, 0.5 seconds give 0.25.
    _isDone = _totalTime >= flight.duration;
    const float progress = _isDone ? 1 : _totalTime / flight.duration;
    const float eased = Easing::GetEase(flight.easeType, progress);

    Node& node = GetNode();
    node.SetWorldPosition(flight.burstType == TrailIconEmitter::BurstType::Bezier
                              ? BezierCurve::GetPosition(start, flight.thirdPos, destination, eased)
                              : Lerp(start, destination, eased));
    // An ease that overshoots 1 cannot turn the icon beyond its angle. An angle of 0 leaves the
    // rotation untouched.
    if (flight.toRotate != 0) node.SetRotation(Clamp01(eased) * flight.toRotate);
    if (flight.scale) node.SetScale(Clamp01(Easing::GetEase(scaleEaseType, progress)));
    if (!_isDone) return;
    OnComplete.Raise();
    if (flight.autoDestroy) RunTask(SelfDestroy());
}

Task<> TrailIcon::SelfDestroy() {
    co_await Delay(destroyDelay);
    GetNode().Destroy();
}

}  // namespace Orvane::UI
