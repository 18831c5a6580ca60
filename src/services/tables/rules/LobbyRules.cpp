/*
 * Tests the tables behind the lobby against each other and against fixed counts: pages, continues,
 * streaks, calendar rewards, mascot levels, cards and notifications. Each function reads through
 * the one `TableCheck` and leaves its faults there, so a fault in one group does not keep the next
 * from running. The groups share no other state, and their order decides only the order of the
 * faults.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "services/tables/CommonKey.h"
#include "services/tables/rules/TableCheck.h"

namespace Orvane {
namespace {

constexpr int WeeksInYear = 53;
constexpr int AttendanceDays = 28;
constexpr int CrownCount = 3;
constexpr int CardGradeCount = 3;
// Card grades 1, 2 and 3 lead to boxes 2001, 2002 and 2003.
constexpr int FirstCardBoxId = 2001;

void CheckPages(TableCheck& check) {
    const GameDataCenter& game = check.game;
    check.Numbered(game.LobbyUI, 0);
    for (const auto& row : game.LobbyUI.Values()) check.Text(row, row.MenuName);
    // A missing setting is passed over here; only one that names an unknown page is a fault.
    if (const auto* start = game.Common.GetData(CommonKey::Lobby_UI_Start_Index))
        check.Require(*start, game.LobbyUI.GetData(start->Value), "there is no such page");
}

void CheckContinues(TableCheck& check) {
    std::map<GameFailType, int> counts;
    for (const auto& row : check.game.ContinuePopup.Values()) {
        // Each fail type counts its own rows from 1, so types may be interleaved. Counts of 1 and
        // 3 for one type give a fault at the second row, where 2 belongs.
        const int expected = ++counts[row.GameFailType];
        check.Require(row, row.ContinueCount == expected, fmt::format("ContinueCount {} belongs here", expected));
        const bool hasTime = row.BaseBonusTime != 0 || row.CoinBonusTime != 0 || row.AdBonusTime != 0;
        const bool hasItems = !row.BaseBonusItem.empty() || !row.CoinBonusItem.empty() || !row.AdBonusItem.empty();
        check.Require(row, !hasTime && !hasItems, "promises a bonus, but the board applies none");
    }
    // The loop adds a key for each type it meets, so the map also tells which types have a row.
    check.Require(check.game.ContinuePopup, counts.contains(GameFailType::Fail), "a lost game has no offer");
}

void CheckWinStreaks(TableCheck& check) {
    const GameDataCenter& game = check.game;
    check.Numbered(game.SerialWinBonus, 0);
    for (const auto& row : game.SerialWinBonus.Values()) check.Rewards(row, row.BonusItem);
    check.Numbered(game.SerialWinReward, 1, CrownCount);
    for (const auto& row : game.SerialWinReward.Values()) check.Box(row, row.BoxId);
}

void CheckCalendarEvents(TableCheck& check) {
    const GameDataCenter& game = check.game;
    check.Numbered(game.WeeklyChallengeInfo, 1, WeeksInYear);
    check.Numbered(game.WeeklyChallengeReward, 1);
    for (const auto& row : game.WeeklyChallengeReward.Values()) {
        check.Positive(row, "Exp", row.Exp);
        check.Reward(row, row.Reward);
    }

    check.Numbered(game.DailyChallengeReward, 1);
    // Equal scores are a fault too, as each has to be above the last.
    check.Ascending(game.DailyChallengeReward, &DailyChallengeRewardData::Score);
    for (const auto& row : game.DailyChallengeReward.Values()) check.Reward(row, row.Reward);

    check.Numbered(game.DailyReward, 0, AttendanceDays);
    for (const auto& row : game.DailyReward.Values()) {
        // A box takes the place of the plain reward, which then goes untested.
        if (row.RewardBoxId != 0)
            check.Box(row, row.RewardBoxId);
        else
            check.Reward(row, row.Reward);
    }
}

void CheckMascotAndCards(TableCheck& check) {
    const auto& levels = check.game.BuddyInfo;
    check.Numbered(levels, 1);
    for (const auto& row : levels.Values()) {
        check.Positive(row, "CondStar", row.CondStar);
        // Ids count from 1, so the last level's id equals the row count: of 10 levels, 1 to 9 need
        // a box and 10 does not.
        if (row.Id < levels.Count()) check.Box(row, row.RewardBoxId);
    }

    check.Numbered(check.board.CardGame, 1, CardGradeCount);
    for (const auto& row : check.board.CardGame.Values()) {
        check.Box(row, FirstCardBoxId + row.Id - 1);
        // The third card of a grade wins, so its weight has to outlast two.
        check.Positive(row, "the weight of a third card", row.Start_Rate - 2 * row.Minus_Rate);
    }
}

void CheckNotifications(TableCheck& check) {
    const auto& table = check.game.NotificationInfo;
    for (const auto& row : table.Values()) {
        check.Text(row, row.Title);
        check.Text(row, row.Body);
    }
    // Goes from the enumerators to the rows, so a new notification type needs a row as well.
    // Several rows of one type are accepted.
    for (const auto& kind : EnumeratorsOf(NotificationType{}))
        check.Require(table, std::ranges::count(table.Values(), kind.value, &NotificationInfoData::Type) > 0,
                      fmt::format("{} has no row", kind.name));
}

}  // namespace

void CheckLobbyRules(TableCheck& check) {
    CheckPages(check);
    CheckContinues(check);
    CheckWinStreaks(check);
    CheckCalendarEvents(check);
    CheckMascotAndCards(check);
    CheckNotifications(check);
}

}  // namespace Orvane
