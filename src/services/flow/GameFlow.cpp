/*
 * Carries a game from its start to the next game or back to the lobby. `PlayGame` fills the
 * session and picks a result processor, then `MoveToGame` takes the payment and loads the scene.
 * The board comes back through `GameClear`, `CheckGameOver` or `GamePause`, which lead to
 * `MoveToLobby` or another `PlayGame` unless the player plays on. These steps share `Session()`,
 * so the order in which its processor and applied buffs are set, read and cleared matters. Scene
 * loads are detached: a finished `PlayGame` or `ReturnLobby` means that the change is under way,
 * not that the new scene is up.
 */
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Scenes.h"
#include "foundation/connectivity/BrelInternet.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameResultProcessors.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/loading/LoadingController.h"
#include "services/rules/TutorialUtils.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/screens/TouchBlock.h"
#include "services/sound/SoundManager.h"
#include "services/tables/CommonKey.h"

// The course of a game; GameService.cpp has the state and the saves.
namespace Orvane::GameService {
namespace {

constexpr double MinimumCoverSeconds = 1.5;
constexpr float MusicFadeSeconds = 0.6f;

IResultScreens& Screens() {
    return Service<IResultScreens>::Get();
}

/// Loads a scene behind the cover, which has been up since `coveredSince`, and lifts the cover however that ends.
Task<> EnterScene(int index, std::string music, double coveredSince) {
    try {
        co_await Scenes::LoadAsync(index);
        SoundManager::Instance().PlayBGM(music, MusicFadeSeconds);
        // Waits out the rest of the minimum: covered at 10.0 and loaded at 10.4, the delay is 10.0
        // + 1.5 - 10.4 = 1.1 seconds. A load that took longer than the minimum gives a negative
        // delay.
        co_await DelayUnscaled(static_cast<float>(coveredSince + MinimumCoverSeconds - Time::Unscaled()));
    } catch (...) {
        // The exception stops here, because the cover must come down after a failed load too.
        // `StopLoading` stands after the handler since C++ allows no `co_await` inside one.
        Log::Unhandled();
    }
    co_await LoadingController::Get().StopLoading(true);
}

// A snapshot for the whole game: going offline later does not change it. Below the unlock level
// the id is -1; an unlocked player who is offline keeps the id, but the game counts as inactive.
WeeklyChallengeInfo CurrentWeeklyInfo() {
    const WeeklyChallengeManager& weekly = WeeklyChallengeManager::Instance();
    const bool unlocked = UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockWeeklyChallenge();
    const bool online = Brel::BrelInternet::StaticShared().CachedConnectivity();
    return {.weeklyChallengeId = unlocked ? weekly.ChallengeId() : -1,
            .weeklyChallengeItemId = CommonStaticValue::Value(CommonKey::Weekly_Challenge_Exp_ItemId, -1),
            .isWeeklyActive = unlocked && online && weekly.HasWeeklyChallengeData()};
}

void PrepareStageGame(GameSession& session) {
    // The session's mode can differ from the one `PlayGame` was asked for: `Main` becomes
    // `InfinityMode` once the stages are used up.
    if (IsActiveInfinityMode()) {
        session.resultProcessor = GameResultProcessorFactory::New<GameResultInfinity>();
        session.PlayGameMode = EGameMode::InfinityMode;
    } else {
        session.resultProcessor = GameResultProcessorFactory::New<GameResultNormal>();
    }
    // Has to run before the streak is zeroed below, since it works out the bonus from the record's
    // streak. With a streak of 3, the bonus is that for 3, the session keeps 3 and the record
    // holds 0; a win then writes 4.
    RefreshSerialWinItem();
    session.continuousCount = 0;
    session.isShowContinuousFromAd = false;
    // The streak is lost unless the game is won, also when the application is closed in between.
    session.prevUserSerialWinCount = std::exchange(UserData().serialWinCount, 0);
    session.WeeklyChallengeInfo = CurrentWeeklyInfo();
}

void PayForGame(GameSession& session) {
    for (const int buff : {EBuff::InfinityHeart, EBuff::WeeklyChallengePointDouble})
        if (BuffUtils::CheckValid(buff)) session.hashSetAppliedBuff.insert(buff);
    // The loop above must come first, as the heart buff is looked up in the set that it fills.
    const bool isFree = TutorialUtils::IsSkipLobbyInGameTutorial() || TutorialUtils::IsSkipLobbyLevelTutorial() ||
                        IsAppliedBuffGameSession(EBuff::InfinityHeart);
    if (!isFree) ItemController::TryUseItem(EItem::Heart, 1);
}

Task<> MoveToGame() {
    LoadingController& cover = LoadingController::Get();
    // A cover that is fading out has to come back.
    co_await cover.AwaitProcessing();
    if (!cover.IsLoadingActive()) co_await cover.StartLoading(LoadingAlpha::Block);
    // Counted from here even if the cover was already up, so its earlier time does not shorten the
    // minimum.
    const double coveredSince = Time::Unscaled();
    GameSession& session = Session();
    session.hashSetAppliedBuff.clear();
    // A daily challenge costs no heart and applies no buffs, so its set stays empty.
    if (session.PlayGameMode != EGameMode::DailyChallenge) {
        PayForGame(session);
        // Stores the spent heart and the zeroed streak before the scene loads; otherwise closing
        // the application during the game could bring both back.
        co_await SaveAllData();
    }
    session.PlayingGame = true;
    EnterScene(SceneIndex::Game, "b_bgm_ingame", coveredSince).Detach();
}

Task<> MoveToLobby(bool isSave) {
    // Lives as long as the coroutine, so it spans the save and the closing of the cover.
    const TouchBlock block;
    if (isSave) co_await SaveAllData();
    // Goes straight into the next game. `PlayingGame` stays true, and `MoveToGame` raises the
    // cover.
    if (TutorialUtils::IsSkipLobbyInGameTutorial()) co_return PlayGame(EGameMode::Main).Detach();

    co_await LoadingController::Get().StartLoading(LoadingAlpha::Block);
    DataStorageManager::Instance().StartSaveAllCloudAsync().Detach();
    Session().PlayingGame = false;
    EnterScene(SceneIndex::Lobby, "b_bgm_lobby", Time::Unscaled()).Detach();
}

// Leaves the applied buffs alone, unlike `OnGameEnd`, so `Clear` can call it before the processor
// has used them.
void ReportGameEnd(const GameResultData& resultData, int action) {
    Report(&IGameEvents::LogEndGame, resultData, action);
    OnGameStop(resultData);
}

Task<> Clear(GameResultData resultData) {
    // Taken at once, so that a game cannot be cleared twice.
    const auto processor = std::exchange(Session().resultProcessor, nullptr);
    // A second call finds no processor and ends without an advertisement, report or grant. The
    // local pointer keeps the processor alive while its coroutine runs.
    if (!processor) co_return;
    ShowGameEndAdvertisement().Detach();
    ReportGameEnd(resultData, GameEndAction::Finished);
    co_await processor->GameClear(std::move(resultData));
    // Only now: the processor needs the buffs that the game was played with.
    Session().hashSetAppliedBuff.clear();
    ReturnLobby(true).Detach();
}

Task<GameOverResult> Lose(GameFailType failType, bool isContinuable, std::vector<ItemData> lostItems, int starCount) {
    if (isContinuable) {
        // The processor adds what else is at stake, such as the heart, to the board's list;
        // without a processor the list is shown as it came.
        if (const auto& processor = Session().resultProcessor) lostItems = processor->GetLostItem(lostItems, starCount);
        const GameOverResult answer = co_await Screens().OfferContinue(std::move(lostItems), failType);
        if (answer.isContinueGame) {
            co_await SaveAllData();
            co_return answer;
        }
    }

    const GameResultData result{failType == GameFailType::Stop ? GameResultType::GiveUp : GameResultType::Fail};
    co_await ShowGameEndAdvertisement();
    const auto& processor = Session().resultProcessor;
    // A game without a processor may be retried. Where the processor says no, the retry popup
    // never opens and the player goes to the lobby.
    const bool offersRetry = !processor || processor->OffersRetry();
    if (offersRetry && co_await Screens().OfferRetry()) {
        // Must precede `PlayGame`, which fills the set of applied buffs again; afterwards it would
        // wipe those of the new game.
        OnGameEnd(result, GameEndAction::Retry, false);
        co_await PlayGame(EGameMode::Main);
        Report(&IGameEvents::LogPlayGame, 0, GameEndAction::Retry);
    } else {
        OnGameEnd(result, GameEndAction::Lobby, false);
        co_await ReturnLobby(true);
    }
    // `isContinueGame` is false here even after a retry, because the board that asked is finished
    // either way.
    co_return GameOverResult{};
}

Task<bool> GiveUp(std::vector<ItemData> wonItems, std::string message, int starCount) {
    // A copy, not a reference: giving up can start a new game, which replaces the session's
    // processor while this one is still running. With no processor the answer is false and the
    // pause stays open.
    const auto processor = Session().resultProcessor;
    co_return processor&& co_await processor->GameGiveUp(std::move(wonItems), std::move(message), starCount);
}

}  // namespace

Task<> PlayGame(EGameMode gameMode) {
    GameSession& session = Session();
    session.PlayGameMode = gameMode;
    if (gameMode == EGameMode::Main) {
        PrepareStageGame(session);
    } else if (gameMode == EGameMode::DailyChallenge) {
        session.resultProcessor = GameResultProcessorFactory::New<GameResultDailyChallenge>();
        session.WeeklyChallengeInfo = {};
        // A game of its own: the continues of the last stage game neither raise its price nor use up its advertisement.
        session.continuousCount = 0;
        session.isShowContinuousFromAd = false;
    } else {
        // `InfinityMode` ends up here too; it is reached by asking for `Main`.
        throw std::out_of_range(Format("gameMode: {0}", gameMode));
    }
    co_await LoadGameScene();
}

Task<> LoadGameScene() {
    return Uninterrupted(MoveToGame());
}

Task<> GameClear(GameResultData resultData) {
    return Uninterrupted(Clear(std::move(resultData)));
}

Task<> GameClear(int starCount, std::vector<ItemData> listGetEventItems, int gameClearTime) {
    // A clear is worth at least one star, so 0 becomes 1 while 3 stays 3. The values follow the
    // order of the fields in `GameResultData`.
    return GameClear({GameResultType::Clear, std::max(1, starCount), std::move(listGetEventItems), gameClearTime});
}

Task<GameOverResult> CheckGameOver(GameFailType failType, bool isContinuable,
                                   std::vector<ItemData> listGetReverseEventItems, int starCount) {
    return Uninterrupted(Lose(failType, isContinuable, std::move(listGetReverseEventItems), starCount));
}

Task<> GamePause(std::vector<ItemData> listGetEventItems, std::string giveUpMessage, int starCount) {
    return Screens().ShowPause(
        [listGetEventItems = std::move(listGetEventItems), giveUpMessage = std::move(giveUpMessage), starCount] {
            // Copies the captured items and message on each call, since a player who declines can
            // press give up again.
            return Uninterrupted(GiveUp(listGetEventItems, giveUpMessage, starCount));
        });
}

Task<> ReturnLobby(bool isSave) {
    return Uninterrupted(MoveToLobby(isSave));
}

void OnGameEnd(const GameResultData& resultData, int action, bool infinity) {
    ReportGameEnd(resultData, action);
    if (!infinity) Session().hashSetAppliedBuff.clear();
}

void OnGameStop(const GameResultData&) {
    Report(&IGameEvents::LogItemTrace, "game_result");
}

Task<> WaitForEndLoadingAsync() {
    return LoadingController::Get().AwaitStopLoadingProcessing();
}

Task<bool> TryUseItem(int itemId, bool autoUseAfterPurchase) {
    if (ItemController::TryUseItem(itemId, 1)) {
        SaveItemDataOnly().Detach();
        co_return true;
    }
    co_await Screens().OfferItem(itemId);
    // Without `autoUseAfterPurchase` a bought item is kept and the answer is false, as nothing was
    // spent. The second attempt also fails if the player bought nothing.
    if (!autoUseAfterPurchase || !ItemController::TryUseItem(itemId, 1)) co_return false;
    SaveAllData().Detach();
    co_return true;
}

}  // namespace Orvane::GameService
