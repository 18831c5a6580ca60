#pragma once

#include <string>
#include <vector>

namespace Orvane {

struct CustomGameDataCenter;
struct GameDataCenter;

/// Looks for data that loads but would break the game: dangling ids, gaps in numbered tables, zero divisors, missing
/// translations. Answers one line per fault, naming table and row. The packer refuses tables that have any.
std::vector<std::string> CheckTableRules(const GameDataCenter& game, const CustomGameDataCenter& board);

}  // namespace Orvane
