#pragma once

#include <optional>
#include <span>

#include "gameplay/Define.h"

namespace Orvane {

class RandomSource;

/// Where the active items strike. Each answers none for a board without blocks.
namespace ItemTargets {

/// A block as the items weigh it.
struct Target {
    Cell cell;  ///< Of a big block, the lower left one.
    int hp = 0;
    bool big = false;
};

/// Under the launch column, shifted by half a cell towards the nearest blocks.
std::optional<float> BouncePadX(std::span<const Target> blocks, float launchX);
/// The column with the most blocks; among equals that with the most hit points, then the lowest, then any.
std::optional<int> DrillColumn(std::span<const Target> blocks, RandomSource& random);
/// The lowest row that holds a block.
std::optional<int> LaserRow(std::span<const Target> blocks);

}  // namespace ItemTargets
}  // namespace Orvane
