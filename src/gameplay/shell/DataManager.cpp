/*
 * Builds the mascot's dialogue keys, settles what the next game starts with, and carries out scene
 * changes and small requests through the engine and services. Callers choose the mode first, then
 * Setting reads either the board's buffs or the current session. Scene changes run as a detached
 * task, so MoveScene does not tell its caller when the new scene is up.
 */
#include "gameplay/shell/DataManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Wait.h"
#include "engine/scene/Scenes.h"
#include "foundation/connectivity/BrelInternet.h"
#include "gameplay/board/CollectionBuffs.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/IShellPopups.h"
#include "gameplay/shell/NewDay.h"
#include "gameplay/shell/OldSaveMigration.h"
#include "platform/Backend.h"
#include "platform/Preferences.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/loading/LoadingController.h"
#include "services/rules/DailyRules.h"
#include "services/sound/SoundManager.h"

namespace Orvane {
namespace {

constexpr int MaxStars = 3;
constexpr int FirstBoosterItem = 1001;
constexpr int WinBubbles = 10;
constexpr float ShortestCover = 1.5f, MusicCrossFade = 0.6f;

// `endings` needs at least three characters, as each of the first three becomes the end of one
// key.
std::vector<std::string> ThreeKeys(const std::string& stem, std::string_view endings = "123") {
    return {stem + endings[0], stem + endings[1], stem + endings[2]};
}

// An int rather than a bool, so that Setting can add the answers for two lists.
int Holds(const std::vector<ItemData>& items, int itemId) {
    return std::ranges::any_of(items, [&](const ItemData& item) { return item.itemId == itemId; });
}

Task<> Move(bool lobby, bool loading, std::function<Task<>()> additionalAction) {
    LoadingController& cover = LoadingController::Get();
    // A cover that is already up is kept, not started again; the end of this function takes it
    // down either way.
    if (loading && !cover.IsLoadingActive()) co_await cover.StartLoading(LoadingAlpha::Block);
    try {
        // A failed action is logged and the scene still loads, so the player is not left behind
        // the cover.
        if (additionalAction) co_await additionalAction();
    } catch (...) {
        Log::Unhandled();
    }

    // Begun before the load and awaited after it, so loading time counts towards the minimum: a
    // load of 1 s leaves about 0.5 s to wait.
    Task<> shownLongEnough = DelayUnscaled(ShortestCover);
    co_await Scenes::LoadAsync(lobby ? SceneIndex::Lobby : SceneIndex::Game);
    if (!loading) co_return;
    SoundManager::Instance().PlayBGM(lobby ? "b_bgm_lobby" : "b_bgm_ingame", MusicCrossFade);
    co_await std::move(shownLongEnough);
    co_await cover.StopLoading(true);
}

/// Everyone is ranked on the same board: the day picks one of the stages that a newcomer to the challenge can win.
int DailyStage() {
    constexpr int First = 21, Count = 30;
    // Ids 0 to 29 give stages 21 to 50, and 30 starts again at 21. A negative id is raised to 0,
    // since its remainder could fall below the first stage.
    return First + std::max(GameService::GameInfo().GameStageId, 0) % Count;
}

}  // namespace

DataManager::DataManager()
    : LoseDialog(ThreeKeys("Bubble_Lose_")),
      HardDialog(ThreeKeys("Bubble_Win_Hard_")),
      ChallengeDialog(ThreeKeys("Bubble_Win_Challenge_")),
      InfinityBestDialog(ThreeKeys("InfiniteMode_Result_Bubble_case1_", "abc")),
      InfinityDialog(ThreeKeys("InfiniteMode_Result_Bubble_case2_", "abc")) {
    for (int wins = 1; wins <= WinBubbles; ++wins) WinLvDialog[wins] = Format("Bubble_Win_{0}", wins);
    // The list is flat, four entries to an offer: the title of offer n is at (n - 1) * 4, so offer
    // 2 has its title at 4 and its descriptions at 5 to 7.
    for (const int offer : {1, 2, 3, 4}) {
        InfinityContinueDialog.push_back(Format("InfiniteMode_Continue_Title_case{0}", offer));
        std::ranges::move(ThreeKeys(Format("InfiniteMode_Continue_Desc_case{0}_", offer), "abc"),
                          std::back_inserter(InfinityContinueDialog));
    }
}

Task<> DataManager::Init() {
    DailyRewardUtils::TryGetServerTime();
    NewDay::CheckDailyTutorial();
    // This either takes over an old save or loads the record, so the saved fields can be relied on
    // only after Init has ended.
    co_await OldSaveMigration::CheckAndCreateSavedData();
}

void DataManager::MoveScene(bool lobby, bool loading, std::function<Task<>()> additionalAction) {
    Move(lobby, loading, std::move(additionalAction)).Detach();
}

// IsInfinity must be set before the call. An endless run gets only its Stage here; Booster and the
// stars keep their values.
void DataManager::Setting() {
    if (IsInfinity) {
        const GM& gm = GM::Inst();
        // A line past any that a run can reach is no start line but damage, and the line's arithmetic would overflow.
        const int forcedLine = Prefs::GetInt("TLI");
        const bool forced = forcedLine >= 1 && forcedLine <= SaveData::MostLines;
        // A forced line is used as it is, without taking off gm.Boost.
        Stage = forced ? forcedLine : gm.Buffs().ValueOf(CollectionBuffType::StartLine, 1) - gm.Boost;
        return;
    }
    const GameSession& session = GameService::Session();
    // Slot i stands for item 1001 + i. An item in both lists gives 2, but repeats within one list
    // still count once.
    for (int i = 0; i < std::ssize(Booster); ++i)
        Booster[i] = Holds(session.SerialWinBonusItemList, FirstBoosterItem + i) +
                     Holds(session.ActiveBoostItemList, FirstBoosterItem + i);
    Stage = session.PlayGameMode == EGameMode::DailyChallenge ? DailyStage() : GameService::UserInfo::StageLevel();
    _star = 0;
}

// Too high a number is dropped, not clamped: after 2, a 5 leaves 2, while a 1 replaces it.
void DataManager::SetStar(int stars) {
    if (stars <= MaxStars) _star = stars;
}

Sprite DataManager::BallImage(int ballId) {
    return Sprite::Find(Format("ball_{0}", ballId));
}

Template DataManager::BallIFx(int ballId) {
    return Template::Find(Format("Image/FX/Fx_ball{0}", ballId));
}

Template DataManager::LobbyBallI(int ballId) {
    return Template::Find(Format("Image/LobbyBall/Fx_Lobby_ball_{0}", ballId));
}

void DataManager::UseItem(int itemId) {
    Report(&IGameEvents::AddItemTraceCacheItem, itemId);
    const auto item = ItemModelFactory::CreateOrGet(itemId);
    item->ItemValue.SetValue(item->Amount() - 1);
    Report(&IGameEvents::AddUsedItemInGame, ItemData(itemId, 1));
    // Raised last, so that listeners find the amount already lowered.
    GM::Inst().OnUseItem.Raise();
}

bool DataManager::OnCollection(int id) {
    // A collection with no stored choice counts as switched on.
    return Prefs::GetInt(Format("Collection_Toggle_{0}", id), 1) > 0;
}

void DataManager::RecordEndlessLeaderboard() const {
    IGameBackend* backend = Service<IGameBackend>::Find();
    // Goes by the last known connectivity; a score skipped here is not queued for later.
    if (backend && Brel::BrelInternet::StaticShared().CachedConnectivity())
        backend->RecordEndlessLeaderboard(BestScore).Detach();
}

void DataManager::FirebaseCrashlytics(std::string_view message) {
    Service<Platform::ICrashReporter>::Get().ReportNonFatal(message);
}

Task<> DataManager::GameClose() {
    Prefs::SetInt("ExitPopup", 1);
    if (co_await Service<IShellPopups>::Get().ConfirmExit()) Quit();
}

void DataManager::Quit() {
    FrameLoop::RequestQuit();
}

}  // namespace Orvane
