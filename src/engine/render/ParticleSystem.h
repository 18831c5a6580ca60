#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Orvane {

/// Bursts and streams of small sprites, sent out from the node's rectangle. Lengths are in the node's units. A `Vec2`
/// marked as a range is "least most"; each particle draws its own value, from a stream of chance that is not the
/// game's.
class ParticleSystem : public Graphic {
public:
    /// Each particle takes one; a disc when there is none.
    std::vector<Sprite> sprites;
    /// Each particle takes one, multiplied by the `color` of the moment it starts.
    std::vector<Color> colors;

    /// Particles at the start of each run.
    int burst = 0;
    /// Particles a second during a run.
    float rate = 0;
    /// The seconds of a run, and those before the first.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    /// Starts as if it had been running for long.
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaled = false;
    /// Particles stay where they were sent out when the node moves on.
    bool worldSpace = false;

    /// Ranges. The size is a particle's width.
    Vec2 lifetime{1, 1};
    Vec2 speed;
    Vec2 startSize{1, 1};
    Vec2 startRotation;
    Vec2 spin;
    /// The range of degrees in which they fly, counter-clockwise from the x axis.
    Vec2 direction{0, 360};
    /// The range of distances from the centre, along their direction, at which they start.
    Vec2 radius;

    /// Multiplies width and height.
    Vec2 sizeFactor{1, 1};
    Vec2 gravity;
    /// How quickly they lose their starting speed, per second.
    float drag = 0;
    /// Turns the sprite's x axis into the direction of flight.
    bool alignToMotion = false;
    /// Values spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;

    /// These three also reach the systems below this node. Play starts a run; particles under way fly on.
    void Play();
    /// Sends out no more.
    void Stop();
    void Clear();
    /// Sends out `count` particles now.
    void Emit(int count);

    /// Whether it is running or any of its particles is alive.
    bool IsPlaying() const { return _running || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// How a particle began. Its flight is a formula of its age, so frames that are not drawn do not compute it.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        Sprite sprite;
        double birth;
        float lifetime, size, rotation, spin;
    };

    void LateUpdate() override;
    void Begin();
    void Advance(float seconds);
    /// `unit` is the length of one of the node's units in `space`.
    void DrawParticle(Painter& painter, const Particle& particle, const Affine& space, float unit) const;

    std::vector<Particle> _particles;
    double _clock = 0;
    /// Negative during the delay.
    float _runTime = 0;
    /// The fraction of a particle that the stream still owes.
    float _owed = 0;
    bool _running = false;
    bool _burstDue = false;
};

}  // namespace Orvane
