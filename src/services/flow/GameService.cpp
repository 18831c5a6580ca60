/*
 * Holds the state of the running game and is the way to the player's records and their saves.
 * `Session()` is one global object shared by the flow, the processors and the screens, while the
 * record getters look the record up on each call. Saves and queued jobs go through `SaveQueue`,
 * for all records or a named set.
 */
#include "services/flow/GameService.h"

#include "services/common/CommonStaticValue.h"
#include "services/common/SerialWinCalculator.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/MergeItems.h"
#include "services/records/SaveQueue.h"
#include "services/tables/GameDataCenter.h"

// The state and the saves; GameFlow.cpp has the course of a game.
namespace Orvane {

GameSession& GameService::Session() {
    return Global<GameSession>();
}

GameInfo GameService::GameInfo() {
    const GameSession& session = Session();
    switch (session.PlayGameMode) {
        case EGameMode::Main: return {session.PlayGameMode, UserInfo::StageLevel()};
        case EGameMode::InfinityMode: return {session.PlayGameMode, UserInfo::InfinityStageLevel()};
        case EGameMode::DailyChallenge:
            // 1 February gives 32; before the server has been asked, -1 stands for the unknown
            // day.
            return {session.PlayGameMode, session.ServerTime ? session.ServerTime->GetServerTime().DayOfYear() : -1};
    }
    return {session.PlayGameMode, 0};
}

UserData& GameService::UserData() {
    return PlayerRecord<Orvane::UserData>();
}

int GameService::UserInfo::StageLevel() {
    return UserData().stageLevel;
}

int GameService::UserInfo::InfinityStageLevel() {
    return UserData().stageInfinityLevel;
}

int GameService::UserInfo::WinStreak() {
    return UserData().serialWinCount;
}

int GameService::UserInfo::LoseStreak() {
    return UserData().serialLoseCount;
}

bool GameService::IsCanPlayGame() {
    // Either is enough: a valid infinity buff makes the number of hearts irrelevant.
    return BuffUtils::CheckValid(EBuff::InfinityHeart) || ItemController::IsCanUseItem(EItem::Heart, 1);
}

bool GameService::IsActiveInfinityMode() {
    const int level = UserInfo::StageLevel();
    // True once the level is above every stage's id: with a last stage of 100, level 100 is still
    // a stage and 101 is not. An empty table passes this test too, so the setting before it
    // matters.
    return CommonStaticValue::IsStageDifficultyInfoUseTable() &&
           std::ranges::all_of(Tables().StageInfo.Values(), [level](const auto& stage) { return stage.Id < level; });
}

bool GameService::IsAppliedBuffGameSession(int buffId) {
    // Asks what applied when the game began, not what is valid now; a buff that runs out during
    // the game still counts.
    return Session().hashSetAppliedBuff.contains(buffId);
}

void GameService::RefreshSerialWinItem() {
    // Cleared first, so that a player below the unlock level is left with no bonus from before.
    Session().SerialWinBonusItemList.clear();
    if (UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockSerialWin())
        Session().SerialWinBonusItemList = SerialWinCalculator::CalculateSerialWinBonusItem(UserInfo::WinStreak());
}

// Touches only the session's list; changing the owned amounts is a separate call to
// `ItemController`.
void GameService::AddGetEventItemList(std::span<const ItemData> list) {
    MergeItems(Session().GetEventItemList, list);
}

void GameService::ResultItemBuffCheck(std::vector<ItemData>& listGetReserveItems) {
    if (!IsAppliedBuffGameSession(EBuff::WeeklyChallengePointDouble)) return;
    // Changes the list in place, so it may run once per result: 5 points become 10, and a second
    // pass would make 20.
    for (ItemData& item : listGetReserveItems)
        if (item.itemId == EItem::WeeklyChallengePoint) item.itemValue *= 2;
}

Task<bool> GameService::SaveAllData() {
    return SaveQueue::Get().Add(RecordSet{.all = true});
}

Task<bool> GameService::SaveItemDataOnly() {
    // Writes the item record alone. A change that also touches another record needs `SaveRecords`
    // or `SaveAllData`.
    return SaveTogether<UserItemData>();
}

Task<bool> GameService::SaveBuffDataOnly() {
    return SaveTogether<UserBuffData>();
}

Task<bool> GameService::SaveUserDataOnly() {
    return SaveTogether<Orvane::UserData>();
}

Task<bool> GameService::SaveEventLogData() {
    return SaveTogether<UserEventLogData>();
}

Task<bool> GameService::SaveRecords(RecordSet records) {
    return SaveQueue::Get().Add(std::move(records));
}

void GameService::AddSaveQueue(std::function<Task<>()> job) {
    // The job takes its turn among the saves. It is detached, so the caller learns neither when it
    // ends nor how.
    SaveQueue::Get().Add(std::move(job)).Detach();
}

}  // namespace Orvane
