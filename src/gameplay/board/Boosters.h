#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Orvane {

class Block;

/// The rockets that strike after every volley, and the black holes that swallow a block after every third.
/// A stage game has those that the player brought; an endless run draws them each turn from its collection buffs.
class Boosters : public Component {
public:
    /// Fires the turn's boosters, and ends when they have landed.
    Task<> Fire();
    /// A moment after the new rows: the rockets that found no target try once more.
    Task<> Retry();
    /// Destroys `block` with the effect "SuperRocket<id>".
    void ShootSuperRocket(Vec2 from, Block& block, int id);

private:
    /// The blocks that one wave of boosters is already taking.
    using Doomed = std::vector<Block*>;

    Task<> FireWave(int rockets, int blackHoles);
    bool ShootRocket(Doomed& doomed, int number);
    bool BlackHole(Doomed& doomed);

    int _blackholeCount = 0;  ///< Turns since the black holes last fired.
    int _missedRockets = 0;
};

}  // namespace Orvane
