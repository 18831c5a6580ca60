#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

struct CustomGameDataCenter;
struct GameDataCenter;

/// Where a table's row was written, such as "Localization/play.csv:5"; empty when that is not known.
using RowLocator = std::function<std::string(std::string_view table, int id)>;

/// Looks for data that loads but would break the game: dangling ids, gaps in numbered tables, zero divisors, missing
/// translations. Answers one line per fault, naming table and row, and where `locate` knows it, file and line. The
/// packer refuses tables that have any.
std::vector<std::string> CheckTableRules(const GameDataCenter& game, const CustomGameDataCenter& board,
                                         RowLocator locate = {});

}  // namespace Orvane
