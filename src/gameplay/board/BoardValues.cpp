/*
 * Gives the board code short access to the loaded tables, plus the chance roll.
 */
#include "gameplay/board/BoardValues.h"

#include "engine/core/Random.h"
#include "gameplay/Define.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {

const CustomGameDataCenter& BoardTables() {
    return *TableLoader<CustomGameDataCenter>::Table();
}

const std::vector<int>& BoardValues(int id) {
    return BoardTables().Values.At(id).Values;
}

int BoardValue(int id) {
    // The row must hold at least one entry, since at() throws on an empty one.
    return BoardValues(id).at(0);
}

int CommonValue(std::string_view key) {
    return TableLoader<GameDataCenter>::Table()->Common.At(key).Value;
}

bool Chance(RandomSource& random, int rate) {
    // The draw excludes the upper bound, so rate 0 never succeeds and 2500 does so in a quarter of
    // the draws.
    return random.Range(0, Define::ChanceDenominator) < rate;
}

}  // namespace Orvane
