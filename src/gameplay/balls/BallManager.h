#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "gameplay/Define.h"

namespace Orvane {

class Aiming;
class Ball;
class Collider;
class GreenBall;
class Text;

/// Owns the player's balls: it fires them as a volley, recalls them, and adds those that were collected.
/// Reached as `GM::Inst().Balls()`.
class BallManager : public Component {
public:
    /// Makes the `count` balls that the game starts with and puts the launcher in its place.
    void Init(int count);

    int BallCount() const { return static_cast<int>(_balls.size()); }
    const std::vector<Ball*>& LBall() const { return _balls; }
    /// The launch point; during a volley the old one, until the first ball has landed.
    Vec2 FirstBallPos() const { return _launchPoint; }
    /// Makes `position` the launch point, unless another ball has already done so in this volley.
    bool SetFirstPos(Vec2 position);

    // Aiming.

    Aiming& Aim() const { return *_aiming; }
    const Collider& TouchArea() const;
    /// The "x N" under the launch point, which the cancel band lies behind.
    const Text& CountText() const { return *_txtBallCount; }
    void SetLaunchType(Define::LaunchType type);

    // The volley.

    /// Fires the volley, or the invincible ball if it is armed, and saves the run with that shot.
    void StartShoot(Vec2 direction);
    bool IsLaunching() const { return _isLaunch; }
    bool CheckBallsIsMoving() const;
    /// Recalls the volley.
    void RetrieveAllBall();
    /// The end of a turn: the tokens become balls, worth `weekly` points in a stage, and all gather.
    void SetBallCount(bool weekly);

    /// Leaves the token of an extra ball, which `falls` to the ground or hovers.
    void SpawnGreenBall(Vec2 position, bool falls = true);
    /// One opening extra-ball booster; the last to end opens the play gate.
    void TriggerBallBooster();
    /// Drops `count` balls that a prison at `position` has held.
    void MovePrisonBall(Vec2 position, int count);
    /// Gathers the balls that prisons have dropped, and opens the play gate.
    void EndPrisonBreak();
    /// Takes the imprisoned balls off the count.
    void SetPrisonText();

    /// Puts the invincible ball in the place of the others, or brings them back.
    void SetInvincible(bool armed);
    void ActiveBallText(bool shown);

    void Describe(Fields& fields) override;

private:
    void FixedUpdate() override;

    void SpawnBalls(int count);
    void Gather(bool walk = false);
    void ShowCount(int count);
    Task<> ShowGain(int gained);
    Task<> BallBooster();
    Task<> ReleaseFromPrison(Vec2 position, int first, int end);
    Task<> OpenGateSoon();

    Template _pfBall;
    Handle<Aiming> _aiming;
    Handle<Node> _ballGroup;
    Handle<Node> _launcher;
    Handle<Node> _countLabel, _plusLabel;
    Handle<Text> _txtBallCount, _txtBallPlus;

    std::vector<Ball*> _balls;  ///< They live as long as the scene. The first `_held` stand for those in prisons.
    std::vector<GreenBall*> _tokens;
    std::vector<Task<>> _releases;
    Task<> _gain;
    Vec2 _launchPoint{0, Define::groundY};
    Vec2 _direction;
    int _held = 0;
    int _launchIndex = 0;
    float _launchTimer = 0;
    bool _awaitsLanding = true;
    bool _isLaunch = false;
    bool _isRetrieve = false;
};

}  // namespace Orvane
