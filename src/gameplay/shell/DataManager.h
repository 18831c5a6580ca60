#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "services/records/SaveQueue.h"

namespace Orvane {

/// The state that the lobby, the board and the popups share for the life of the application, reached as
/// `Managers::Data()`. It also boots the game shell, moves between lobby and board and keeps its own saved record.
class DataManager {
public:
    // The next or current game.

    bool IsInfinity = false;       ///< It is an endless run.
    bool IsPreLevelMode = false;   ///< The last game was a stage.
    int Stage = 0;                 ///< The stage being played, or the line from which a new run starts.
    std::array<int, 3> Booster{};  ///< Boosts of each Define::BoosterItem.
    int ContinueCount = 0;         ///< Continues used in this run.
    bool IsGoldenAim = false;
    Vec2 ShootAngle;  ///< The run's last shot, kept for its snapshot.

    /// Stars won in this stage; more than three are ignored.
    int Star() const { return _star; }
    void SetStar(int stars);

    // What the board and the popups leave for the lobby.

    int PackageTrigger = 0;
    bool GoldenaimTrigger = false;
    int SceneState = 0;  ///< 0 until the lobby has run its first-entry checks.
    int TempInt = 0;
    float ScreenTopSize = 0;  ///< The room that the lobby leaves for the banner.
    int tempScore = 0;        ///< The top score of the previous version's save, while it waits to be restored.

    /// Raised on every press in the lobby and on the board; open tooltips close by it.
    Signal<> TooltipAction;
    void ClearTooltipAction() { TooltipAction.DisconnectAll(); }

    // The saved record. Change these, then call SaveCustomStorage.

    bool NotFirstCard = false;
    int BallId = 0;
    int BestScore = 0;
    std::set<int> PassReward;
    std::set<int> CollectionReward;
    std::string LegacySaveData;  ///< The snapshot of the endless run (SaveData); empty when there is none.

    /// Fills the fields above. Without any record it sets a new player up, or asks one who should have had a record.
    Task<> LoadCustomStorage();
    /// Writes them, and pushes them to the cloud when asked to and every so often. It runs to its end whether or not it
    /// is awaited, and answers whether the file was written. The records in `with` are written in the same breath.
    Task<bool> SaveCustomStorage(bool cloud, RecordSet with = {});

    // A ball's looks; empty where it has none. -1 is the invincible ball.

    static Sprite BallImage(int ballId);
    /// What follows the ball in flight.
    static Template BallIFx(int ballId);
    /// What surrounds it on the endless page.
    static Template LobbyBallI(int ballId);

    // Keys of what the mascot says.

    std::map<int, std::string> WinLvDialog;  ///< By the length of the win streak, from 1.
    std::vector<std::string> LoseDialog, HardDialog, ChallengeDialog, InfinityBestDialog, InfinityDialog;
    /// Four cases, each a title and then three descriptions.
    std::vector<std::string> InfinityContinueDialog;

    DataManager();

    /// The boot path: checks the date and loads the saved record. Managers runs it, once.
    Task<> Init();
    /// Loads the lobby or the board once `additionalAction` has ended; with `loading`, behind the cover and to the new
    /// scene's music.
    void MoveScene(bool lobby, bool loading, std::function<Task<>()> additionalAction = {});
    /// Settles Stage, Booster and Star for the game that is starting.
    void Setting();

    /// Spends one of an active item.
    static void UseItem(int itemId);
    /// Whether the player has the buff of ball collection `id` switched on.
    static bool OnCollection(int id);
    /// Sends the best score, unless the device is offline.
    void RecordEndlessLeaderboard() const;
    /// Reports an error that the game has survived.
    static void FirebaseCrashlytics(std::string_view message);
    /// Asks whether to quit, and quits on a yes.
    static Task<> GameClose();
    static void Quit();

private:
    Task<bool> WriteRecord(bool cloud, RecordSet with);

    int _star = 0;
    int _savesSinceCloudPush = 0;
};

}  // namespace Orvane
