#include "services/tables/TableRules.h"

#include "services/tables/rules/TableCheck.h"

namespace Orvane {

std::vector<std::string> CheckTableRules(const GameDataCenter& game, const CustomGameDataCenter& board) {
    TableCheck check(game, board);
    CheckEconomyRules(check);
    CheckLobbyRules(check);
    CheckBoardRules(check);
    CheckTextRules(check);
    return check.Faults();
}

}  // namespace Orvane
