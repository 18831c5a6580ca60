#pragma once

#include <string_view>
#include <vector>

#include "services/tables/CustomGameDataCenter.h"

namespace Orvane {

class RandomSource;

/// The board's tables.
const CustomGameDataCenter& BoardTables();
/// The row `id` of the Values table (see Define.h), and its first entry.
const std::vector<int>& BoardValues(int id);
int BoardValue(int id);
/// The number in the Common table's row `key`.
int CommonValue(std::string_view key);

/// Whether a chance out of ten thousand comes off.
bool Chance(RandomSource& random, int rate);

}  // namespace Orvane
