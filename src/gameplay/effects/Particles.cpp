/*
 * Runs short-lived effects that go back to their pool by a countdown. Showing or ending an effect
 * sets the time, Update counts it down and deactivates the node, and OnDisable clears it for the
 * next use. PlayParticle stands apart: it plays and tints a particle system that it finds among
 * its children.
 */
#include "gameplay/effects/Particles.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"

namespace Orvane {
namespace {

// Keeps each part's own alpha, so the alpha of `color` has no effect.
void Tint(const std::vector<Handle<Graphic>>& parts, Color color) {
    for (const auto& part : parts) part->color = color.WithAlpha(part->color.a);
}

}  // namespace

ORVANE_COMPONENT(PooledEffect, Pooled, _tinted, _obj)
ORVANE_REGISTER(PoolParticle)
ORVANE_REGISTER(FX_Tile_Destroyed)
ORVANE_REGISTER(Particle)
ORVANE_COMPONENT(PlayParticle, Component, _tinted)

void PooledEffect::SetColor(Color color) {
    Tint(_tinted, color);
}

// The earliest end wins: after 2 seconds, a call with 0.5 shortens the wait, and a later one with
// 3 changes nothing.
void PooledEffect::DeactivateAfter(float seconds) {
    _secondsLeft = std::min(seconds, _secondsLeft.value_or(seconds));
}

void PooledEffect::ShowPart(bool shown) const {
    if (_obj) _obj->SetActive(shown);
}

void PooledEffect::OnDisable() {
    // A leftover countdown would cut short the next use of this pooled node.
    _secondsLeft.reset();
    Pooled::OnDisable();
}

void PooledEffect::Update() {
    if (!_secondsLeft) return;
    *_secondsLeft -= Time::Delta();
    if (*_secondsLeft <= 0) Deactivate();
}

PoolParticle& PoolParticle::Show(std::string_view tag, Vec2 position, float seconds, float rotation) {
    auto& effect = ObjectPooler::SpawnFromPool<PoolParticle>(tag, position, rotation);
    effect.DestroyOnTime(seconds, true);
    return effect;
}

void PoolParticle::DestroyOnTime(float seconds, bool active) {
    DeactivateAfter(seconds);
    ShowPart(active);
}

void FX_Tile_Destroyed::Init(float delay, Color color, bool big) {
    constexpr float BigScale = 2.1f;
    SetColor(color);
    // Set for small blocks too, since a reused node may still have the big scale.
    GetNode().SetScale(big ? BigScale : 1);
    DeactivateAfter(delay);
}

void Particle::PlayAnimation() {
    Animator& animator = GetNode().Get<Animator>();
    animator.Play("HorizontalLaser_Ani");
    DeactivateAfter(animator.Length());
}

void Particle::DestroyOnCollision() {
    ShowPart(false);
    for (ParticleSystem* trail : GetNode().FindAllInChildren<ParticleSystem>()) trail->Stop();
    // The node stays active for at most this long after its visible part is hidden.
    DeactivateAfter(0.5f);
}

void PlayParticle::OnCreate() {
    _particle = GetNode().FindInChildren<ParticleSystem>();
}

void PlayParticle::Play() {
    // A part that the block was given after its creation counts too.
    if (!_particle) _particle = GetNode().FindInChildren<ParticleSystem>();
    if (_particle) _particle->Play();
}

void PlayParticle::SetColor(Color color) {
    Tint(_tinted, color);
}

}  // namespace Orvane
