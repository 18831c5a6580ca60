/*
 * Runs the four groups of rules over both table sets through one shared TableCheck, which gathers
 * their faults into a single answer.
 */
#include "services/tables/TableRules.h"

#include "services/tables/rules/TableCheck.h"

namespace Orvane {

std::vector<std::string> CheckTableRules(const GameDataCenter& game, const CustomGameDataCenter& board,
                                         RowLocator locate) {
    TableCheck check(game, board, std::move(locate));
    CheckEconomyRules(check);
    CheckLobbyRules(check);
    CheckBoardRules(check);
    CheckTextRules(check);
    return check.Faults();
}

}  // namespace Orvane
