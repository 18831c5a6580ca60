#pragma once

#include <optional>
#include <set>

#include "services/Identifiers.h"
#include "services/common/ServerTime.h"
#include "services/flow/GameResultData.h"
#include "services/records/PlayerRecords.h"
#include "services/records/UserDataReader.h"

namespace Orvane {

class IGameResultProcessor;

/// The scenes' places in the application's list.
namespace SceneIndex {
inline constexpr int Title = 0;
inline constexpr int Lobby = 1;
inline constexpr int Game = 2;
inline constexpr int Boot = 3;
}  // namespace SceneIndex

struct WeeklyChallengeInfo {
    int weeklyChallengeId = -1;
    int weeklyChallengeItemId = -1;
    /// Whether this game earns weekly points.
    bool isWeeklyActive = false;

    bool Valid() const { return isWeeklyActive; }
};

struct GameInfo {
    EGameMode GameMode = EGameMode::Main;
    /// The stage or infinity level; for a daily challenge the day of the year, or -1 while that is unknown.
    int GameStageId = 0;
};

/// What the board, the popups and the lobby share about the running game and the last one.
struct GameSession {
    std::string PlayerId;
    EGameMode PlayGameMode = EGameMode::Main;
    /// From the request for the game scene until the request for the lobby.
    bool PlayingGame = false;
    Orvane::WeeklyChallengeInfo WeeklyChallengeInfo;
    /// Known once the daily challenge has asked the server.
    std::optional<Orvane::ServerTime> ServerTime;

    /// The streak that the player brought into the game; the record's is 0 until the game is won.
    Brel::SecureInt prevUserSerialWinCount;
    Brel::SecureInt continuousCount;
    Brel::SecureBool isShowContinuousFromAd;
    /// The buffs that were in force when the game began.
    std::set<int> hashSetAppliedBuff;

    /// What games have granted since the lobby last collected it.
    std::vector<ItemData> GetEventItemList;
    std::vector<ItemData> ActiveBoostItemList;
    std::vector<ItemData> SerialWinBonusItemList;

    /// Raised when the player has bettered the day's result, which makes the daily ranking stale.
    Signal<> onDailyChallengeRecord;
    std::shared_ptr<IGameResultProcessor> resultProcessor;
};

/// Runs one game from the wish to play until the lobby is back, and saves the player's records. Every task here runs
/// to its end even if whoever awaits it goes with its scene.
namespace GameService {

GameSession& Session();
Orvane::GameInfo GameInfo();
/// Do not keep it: an account link replaces it.
Orvane::UserData& UserData();

namespace UserInfo {
int StageLevel();
int InfinityStageLevel();
int WinStreak();
int LoseStreak();
}  // namespace UserInfo

/// Whether a game can be paid for.
bool IsCanPlayGame();
/// Whether the player has passed the last stage.
bool IsActiveInfinityMode();
bool IsAppliedBuffGameSession(int buffId);

/// `Main` or `DailyChallenge`. Spends the heart and loads the game scene behind the cover.
Task<> PlayGame(EGameMode gameMode);
Task<> LoadGameScene();
/// Shows, grants and saves the result, then starts the way back to the lobby.
Task<> GameClear(GameResultData resultData);
Task<> GameClear(int starCount, std::vector<ItemData> listGetEventItems, int gameClearTime);
/// Offers to continue; otherwise ends the game, and starts another or returns to the lobby.
Task<GameOverResult> CheckGameOver(GameFailType failType, bool isContinuable,
                                   std::vector<ItemData> listGetReverseEventItems, int starCount);
Task<> GamePause(std::vector<ItemData> listGetEventItems, std::string giveUpMessage, int starCount);
Task<> ReturnLobby(bool isSave);
/// Reports the end of a game and, unless it was a classic endless one, forgets its buffs. See GameEndAction.
void OnGameEnd(const GameResultData& resultData, int action, bool infinity);
void OnGameStop(const GameResultData& resultData);
Task<> WaitForEndLoadingAsync();

/// Spends one of an item in a game, offering to buy it when there is none.
Task<bool> TryUseItem(int itemId, bool autoUseAfterPurchase);
void RefreshSerialWinItem();
void AddGetEventItemList(std::span<const ItemData> list);
/// Doubles the weekly points if that buff applies to the game.
void ResultItemBuffCheck(std::vector<ItemData>& listGetReserveItems);

/// Each queues its save at once and ends when the queue is empty, with whether its own save succeeded.
Task<bool> SaveAllData();
/// One write of these records, all or none: whatever grants something and marks it granted changes both and calls
/// this in one go, naming every record that the change touched, so that a crash cannot keep the one without the other.
Task<bool> SaveRecords(RecordSet records);
template <class... Records>
Task<bool> SaveTogether() {
    return SaveRecords({.types = {Brel::StoredType::Of<Records>()...}});
}
Task<bool> SaveItemDataOnly();
Task<bool> SaveBuffDataOnly();
Task<bool> SaveUserDataOnly();
Task<bool> SaveEventLogData();
void AddSaveQueue(std::function<Task<>()> job);

/// The storage of a record beyond the player's eight, from its file, else the cloud, else new. Afterwards
/// `PlayerRecord<T>()` reaches it, and it is saved, uploaded and relinked with the others.
template <class T>
Task<std::shared_ptr<RecordStorage>> LoadOrCreateDataStorage() {
    return UserDataReader::LoadOrCreate(Brel::StoredType::Of<T>(),
                                        []() -> std::shared_ptr<Brel::IDataSource> { return std::make_shared<T>(); });
}

}  // namespace GameService
}  // namespace Orvane
