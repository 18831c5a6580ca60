#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace Orvane::UI {

/// Throws the stars of a feed into the mascot's mouth. They are its node's children, and vanish when it is hidden.
class UIBuddyBezireCurves : public Component {
public:
    /// Raised as each star arrives.
    Signal<> onArrival;

    /// A handful of stars, from one world position to another.
    void GenerateStarIcon(Vec2 from, Vec2 to);
    bool IsProgressFeed() const { return GetNode().ChildCount() > 0; }

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { GetNode().DestroyChildren(); }
    Task<> Burst(Vec2 start, Vec2 end);
    Task<> Fly(Vec2 start, Vec2 end);

    Template _feedIconObj;
    std::string _feddGoalSoundString;
    bool _isLeft = false;
    RandomSource _chance{Random::Source()};
};

}  // namespace Orvane::UI
