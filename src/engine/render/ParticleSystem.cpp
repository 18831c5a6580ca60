/*
 * Sends out particles over time and draws them from what was fixed at their birth. `Play` arms the
 * systems of a whole subtree through `Begin`; `LateUpdate` then moves the clock, drops expired
 * particles and calls `Emit` for the stream and any burst due. `Draw` works out each place, turn
 * and size from the particle's age, so nothing is updated per particle between frames.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

/// Of one system; a block under a whole volley would otherwise pile up bursts without end.
constexpr int MostParticles = 500;

struct ParticleChance : RandomSource {};

template <class T>
T Pick(const std::vector<T>& choices, RandomSource& random) {
    // Relies on `Range` leaving out its upper bound for whole numbers; an empty list gives a
    // default value.
    return choices.empty() ? T{} : choices[random.Range(0, static_cast<int>(choices.size()))];
}

template <class T>
T OverLife(const std::vector<T>& values, float life, T otherwise) {
    if (values.empty()) return otherwise;
    // Three values at life 0.75 give place 1.5, halfway between the second and the third. At life
    // 1 the index is already the last, so the next one is held there.
    const float place = Clamp01(life) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

/// Without gathering them in a list, since every bounce of a ball plays an effect.
void ForEachSystem(const Node& node, void (*action)(ParticleSystem&)) {
    if (auto* system = node.TryGet<ParticleSystem>()) action(*system);
    for (const auto& child : node.ChildView()) ForEachSystem(*child, action);
}

}  // namespace

ORVANE_COMPONENT(ParticleSystem, Graphic, sprites, colors, burst, rate, duration, delay, loop, prewarm, playOnEnable,
                 unscaled, worldSpace, lifetime, speed, startSize, startRotation, spin, direction, radius, sizeFactor,
                 gravity, drag, alignToMotion, sizeOverLife, alphaOverLife, colorOverLife)

void ParticleSystem::Play() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) {
        // Systems that are inactive or disabled are passed over.
        if (system.IsActiveAndEnabled()) system.Begin();
    });
}

void ParticleSystem::Stop() {
    // Ends only the sending; particles already out live on until their time is up.
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._running = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not sent later.
    count = std::min(count, MostParticles - ParticleCount());
    if (count <= 0) return;
    RandomSource& random = Global<ParticleChance>();
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Node::Placement place = GetNode().WorldPlacement();
    // World particles are stored in world coordinates and stay behind when the node moves; the
    // others are stored in the node's space and move with it.
    const Affine space = worldSpace ? place.transform : Affine{};
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = Vec2{1, 0}.Rotated(within(direction));
        const Vec2 start = place.rect.min + place.rect.Size() * Vec2{random.Value(), random.Value()};
        // The same heading serves offset and velocity, so with a positive radius and speed a
        // particle flies away from its starting place.
        _particles.push_back({.position = space.Point(start + heading * within(radius)),
                              .velocity = space.Direction(heading * within(speed)),
                              .color = color * Pick(colors, random),
                              .sprite = Pick(sprites, random),
                              .birth = _clock,
                              .lifetime = within(lifetime),
                              .size = within(startSize),
                              .rotation = within(startRotation),
                              .spin = within(spin)});
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _running = false;
    _particles.clear();
}

// Nothing is sent out before LateUpdate, so whoever starts an effect can still place and colour it in that frame.
void ParticleSystem::Begin() {
    _running = _burstDue = true;
    // Below 0 the run is still waiting out its delay.
    _runTime = -delay;
    _owed = 0;
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    if (prewarm && _running && _runTime == -delay && _particles.empty())
        for (float warmed = 0; warmed < lifetime.y + delay; warmed += Time::UnscaledDelta) Advance(Time::UnscaledDelta);
    Advance(unscaled ? Time::UnscaledDelta : Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    _clock += seconds;
    // Comes before the check for running, so particles also expire after a stop.
    std::erase_if(_particles, [&](const Particle& particle) { return _clock - particle.birth >= particle.lifetime; });
    if (!_running) return;
    _runTime += seconds;
    if (_runTime < 0) return;

    // A rate of 10 over 0.25 seconds owes 2.5: two are sent and 0.5 is carried over, so slow
    // streams are not lost to rounding.
    _owed += rate * seconds;
    const int streamed = static_cast<int>(_owed);
    _owed -= static_cast<float>(streamed);
    Emit(streamed + (std::exchange(_burstDue, false) ? burst : 0));

    // Without a rate there is only the burst, which has just gone out, so the run ends whatever
    // its duration.
    if (!loop && (_runTime >= duration || rate <= 0)) _running = false;
    if (loop && _runTime >= duration) {
        // Keeps the overshoot, so loops do not drift: at 2.1 of 2 seconds the next one starts at
        // 0.1. Its burst goes out on the next advance.
        _runTime -= duration;
        _burstDue = true;
    }
}

void ParticleSystem::Draw(Painter& painter, const Rect&) const {
    if (_particles.empty()) return;
    painter.additive = additive;
    const Affine& own = painter.State().placement.transform;
    // In world space the node's transform is not applied, so its scale is passed on for size and
    // gravity.
    const float unit = worldSpace ? own.xAxis.Length() : 1;
    for (const Particle& particle : _particles) DrawParticle(painter, particle, worldSpace ? Affine{} : own, unit);
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, const Affine& space, float unit) const {
    const auto age = static_cast<float>(_clock - particle.birth);
    const float life = particle.lifetime > 0 ? age / particle.lifetime : 1;
    // Drag makes speed decay exponentially, and the distance tends to velocity / drag: 10 with a
    // drag of 2 ends 5 away. Without drag that formula would divide by zero, so age is used.
    // Gravity is not slowed.
    const float speedLeft = drag > 0 ? std::exp(-drag * age) : 1;
    const Vec2 fallSpeed = gravity * (unit * age);
    // Half the final fall speed times the age is the usual fall: gravity -10 at age 2 gives a
    // speed of -20 and a drop of 20.
    const Vec2 position =
        particle.position + particle.velocity * (drag > 0 ? (1 - speedLeft) / drag : age) + fallSpeed * (age / 2);

    const float course = alignToMotion ? (particle.velocity * speedLeft + fallSpeed).Angle() : 0;
    const Vec2 axis = Vec2{unit, 0}.Rotated(course + particle.rotation + particle.spin * age);
    Color tint = particle.color * OverLife(colorOverLife, life, Color{});
    tint.a *= OverLife(alphaOverLife, life, 1.f);
    // Place, turn and stretch all go into the space, so the dot itself is drawn round the origin.
    painter.SetSpace(space * Affine{axis * sizeFactor.x, Perpendicular(axis) * sizeFactor.y, position});
    painter.DrawDot(particle.sprite, {}, particle.size * OverLife(sizeOverLife, life, 1.f), tint);
}

}  // namespace Orvane
