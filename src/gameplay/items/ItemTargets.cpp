#include "gameplay/items/ItemTargets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Random.h"

namespace Orvane::ItemTargets {
namespace {

/// In the order in which they make a column dangerous.
struct Column {
    int count = 0;
    int hp = 0;
    int lowestRow = -1;

    void Add(int row, int points) { *this = {count + 1, hp + points, std::max(lowestRow, row)}; }
    auto operator<=>(const Column&) const = default;
};

/// A big block stands in two columns, but its hit points count in the first only.
std::map<int, Column> ByColumn(std::span<const Target> blocks) {
    std::map<int, Column> columns;
    for (const Target& block : blocks) {
        columns[block.cell.x].Add(block.cell.y, block.hp);
        if (block.big) columns[block.cell.x + 1].Add(block.cell.y, 0);
    }
    return columns;
}

/// -1 for the left, 1 for the right, 0 for neither.
int DecideBestDirection(std::map<int, Column> columns, int from) {
    for (int distance = 1;; ++distance) {
        const Column left = columns[from - distance], right = columns[from + distance];
        const auto order = std::pair(right.count, right.lowestRow) <=> std::pair(left.count, left.lowestRow);
        if (order != 0) return order > 0 ? 1 : -1;

        // With nothing to choose between, away from the nearer wall.
        const bool pastLeft = from - distance < 0, pastRight = from + distance >= Define::Columns;
        if (pastLeft || pastRight) return pastLeft - pastRight;
    }
}

}  // namespace

std::optional<float> BouncePadX(std::span<const Target> blocks, float launchX) {
    if (blocks.empty()) return {};
    const int column = static_cast<int>(std::nearbyint((launchX - Define::SpawnX) / Define::BlockSize));
    const int side = DecideBestDirection(ByColumn(blocks), column);
    return GetPosition({column, 0}).x + Define::BlockSize / 2 * static_cast<float>(side);
}

std::optional<int> DrillColumn(std::span<const Target> blocks, RandomSource& random) {
    if (blocks.empty()) return {};
    Column worst;
    std::vector<int> candidates;
    for (const auto& [x, column] : ByColumn(blocks)) {
        if (column > worst) {
            worst = column;
            candidates.clear();
        }
        if (column == worst) candidates.push_back(x);
    }
    return candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

std::optional<int> LaserRow(std::span<const Target> blocks) {
    if (blocks.empty()) return {};
    return std::ranges::max(blocks, {}, [](const Target& block) { return block.cell.y; }).cell.y;
}

}  // namespace Orvane::ItemTargets
