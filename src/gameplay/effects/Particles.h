#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameplay/pools/ObjectPooler.h"

namespace Orvane {

class Animator;
class Graphic;
class ParticleSystem;

/// A pooled effect that switches itself off when its time is up.
class PooledEffect : public Pooled {
public:
    /// Colours the parts that the template names `tinted`; each keeps its opacity.
    void SetColor(Color color);
    void Deactivate() const { SetNodeActive(false); }

    void Describe(Fields& fields) override;

protected:
    /// Of several calls, the one that falls due first counts.
    void DeactivateAfter(float seconds);
    /// Shows or hides the optional part, if the template has one.
    void ShowPart(bool shown) const;
    void OnDisable() override;

private:
    void Update() override;

    std::vector<Handle<Graphic>> _tinted;
    OptionalHandle<Node> _obj;
    std::optional<float> _secondsLeft;
};

/// An effect that plays for as long as its caller says.
class PoolParticle : public PooledEffect {
public:
    /// Takes the effect `tag` and lets it play at `position` for `seconds`.
    static PoolParticle& Show(std::string_view tag, Vec2 position, float seconds, float rotation = 0);

    /// `active` shows or hides the optional part.
    void DestroyOnTime(float seconds, bool active);
};

/// The burst of a broken tile, in the tile's colour.
class FX_Tile_Destroyed : public PooledEffect {
public:
    /// `delay` is how long it stays.
    void Init(float delay, Color color, bool big);
};

/// An effect driven by an animation, which ends with it, or by its flight.
class Particle : public PooledEffect {
public:
    void PlayAnimation();
    /// Hides the flying part, and leaves half a second for its trail to fade.
    void DestroyOnCollision();

private:
    void OnEnable() override { ShowPart(true); }
};

/// An effect that a block carries with it and plays again and again.
class PlayParticle : public Component {
public:
    void Play();
    void SetColor(Color color);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<Handle<Graphic>> _tinted;
    Handle<ParticleSystem> _particle;
};

}  // namespace Orvane
