#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Orvane {

class SpriteRenderer;

/// The token of an extra ball. It waits for the end of the turn, and then flies to the launch point. Pooled.
class GreenBall : public Component {
public:
    /// With `fall` it drops to the ground; without, it hovers over everything.
    void Init(bool fall);
    /// Shrinks into `target` and goes back to its pool.
    void Move(Vec2 target);

    void Describe(Fields& fields) override;

private:
    Task<> Fall();

    Handle<SpriteRenderer> _sr;
};

}  // namespace Orvane
