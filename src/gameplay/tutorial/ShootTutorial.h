#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace Orvane {

class Animator;

/// The aiming hint: a finger that shows the gesture with an aiming line. It plays when its node is switched on,
/// goes at the first press, and comes back whenever the player seems lost.
class ShootTutorial : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;

    void StartFinger();
    void QuitFinger();
    void OnCue(const std::string& cue);
    Vec2 LineEnd() const;

    Handle<Animator> _showGroup;
    Handle<Node> _finger, _ball;
    bool _isSlingshot = false;
    bool _isAiming = false;
    std::optional<float> _idleSeconds;  ///< Counting while the hint waits to come back.
};

}  // namespace Orvane
