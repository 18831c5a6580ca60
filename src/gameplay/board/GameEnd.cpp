#include "gameplay/board/GameEnd.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardCamera.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/BoardScenery.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/CollectionBuffs.h"
#include "gameplay/board/DangerWarning.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/IBoardPopups.h"
#include "gameplay/board/Interstitial.h"
#include "gameplay/classic/UIManager.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemModel.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerRecords.h"
#include "services/tables/CommonKey.h"

namespace Orvane {

namespace {

constexpr int GoldenAimItem = 49999;
constexpr int AngelLift = 5;
/// Up to this level the mascot has a line of its own for each win.
constexpr int LastLevelWithOwnLine = 10;

/// What the lobby's mascot talks about next; positive numbers are levels.
enum MascotTopic { Lost = -1, WonHard = -2, WonChallenge = -3, NewBest = -4, BelowBest = -5 };

void SetMascotTopic(int topic) {
    Prefs::SetInt("ZVmanDialog", topic);
}

std::vector<ItemData> WeeklyItems() {
    const int points = GM::Inst().WeeklyItem;
    if (points <= 0 || !GameService::Session().WeeklyChallengeInfo.isWeeklyActive) return {};
    return {ItemData(EItem::WeeklyChallengePoint, points)};
}

void SpendGoldenaim() {
    const auto goldenAim = ItemModelFactory::CreateOrGet(GoldenAimItem);
    if (goldenAim->Amount() > 0 && !BuffUtils::CheckValid(EBuff::RemoveAds)) {
        goldenAim->Add(-1);
        Managers::Data().IsGoldenAim = goldenAim->Amount() > 0;
    }
}

void UseGoldenaim() {
    SpendGoldenaim();
    GameService::SaveItemDataOnly().Detach();
}

// The flows below go on after the game scene has been left, so they touch the board only before their first wait.

/// Offers to play on; true when the player does.
Task<bool> OfferStageContinue(GameFailType failType) {
    const GameOverResult result =
        co_await GameService::CheckGameOver(failType, true, WeeklyItems(), Managers::Data().Star());
    if (result.isContinueGame) co_return true;
    // Counted and saved before the advertisement, which a player may well close the game on: the loss and the golden
    // aim that it used must not come back uncounted.
    GameService::UserData().serialLoseCount += 1;
    SpendGoldenaim();
    co_await GameService::SaveTogether<UserData, UserItemData>();
    co_await ShowBoardInterstitial();
    co_return false;
}

Task<> SendClear(GameResultData result) {
    // The win is applied and saved, and its popup opened, before the advertisement comes over it: a player who closes
    // the game on the advertisement keeps the level won.
    Task<> clear = GameService::GameClear(result);
    co_await ShowBoardInterstitial();
    co_await std::move(clear);
    Prefs::SetInt("StarStack", SaturatingAdd(Prefs::GetInt("StarStack"), result.starCount));
    Prefs::SetInt("WinStack", 0);
    UseGoldenaim();
}

/// Each record that a run passes for the first time unlocks an offer in the lobby.
void TriggerPackages(int score, int previousBest) {
    const auto trigger = [&](std::string_view condition, int step) {
        const int line = CommonValue(condition);
        int& state = Managers::Data().PackageTrigger;
        if (score >= line && previousBest < line) state = std::max(state, step);
    };
    trigger(CommonKey::PACKAGE_CONDITION_SSB, 3);
    trigger(CommonKey::PACKAGE_CONDITION_SSSB, 5);
}

Task<> FinishRun(int score, int previousBest) {
    DataManager& data = Managers::Data();
    SetMascotTopic(score < data.BestScore ? BelowBest : NewBest);
    if (score >= data.BestScore) {
        TriggerPackages(score, previousBest);
        data.BestScore = score;
        data.RecordEndlessLeaderboard();
    }
    GameService::OnGameEnd({.gameResultType = GameResultType::InfinityEnd}, GameEndAction::Finished, true);
    // Finished before the advertisement and the result, which a player may well close the game on: a run declined
    // and reported must not come back with its offer, and the deletion's save is the one that keeps the new best.
    if (data.PackageTrigger == 0) data.PackageTrigger = 1;
    EndlessRun::DeleteData();
    co_await ShowBoardInterstitial();
    co_await Service<IBoardPopups>::Get().ShowEndlessResult(score);
    GameEnd::GoHome();
}

/// The words grow warmer the nearer the run has come to the best.
IBoardPopups::ContinueOffer ContinueOfferFor(int score) {
    const DataManager& data = Managers::Data();
    const int best = data.BestScore;
    const int tier = score >= best ? 0 : score >= best * 9 / 10 ? 1 : score >= best * 3 / 10 ? 2 : 3;
    // A tier is a title and three descriptions.
    const int title = tier * 4;
    const std::vector<int>& prices = BoardValues(Define::InfinityModeContinue_Cost);
    return {.title = Localize(data.InfinityContinueDialog.at(title)),
            .description = Localize(data.InfinityContinueDialog.at(GameEnd::GetRandomNumber(tier))),
            .score = score,
            .price = prices.at(std::min(data.ContinueCount, 2))};
}

void Leave(bool lobby, bool infinity) {
    Managers::Data().IsInfinity = infinity;
    Managers::UI().ResetScene();
    Managers::Data().MoveScene(lobby, true);
}

}  // namespace

ORVANE_REGISTER(GameEnd)

void GameEnd::OnCreate() {
    _bestAtStart = Managers::Data().BestScore;
}

void GameEnd::GameOver() {
    GM& gm = GM::Inst();
    if (std::exchange(gm.IsGameOver, true)) return;
    gm.GameActive(false);
    RunTask(Lose());
}

bool GameEnd::IsDecided() const {
    return _isWon || _isContinuing || GM::Inst().IsGameOver;
}

Task<> GameEnd::Lose() {
    co_await Delay(0.25f);
    GM::PlaySound("a_block_ground");
    co_await Delay(0.2f);
    GM::Inst().View().Shake();
    co_await Delay(0.8f);
    co_await WaitUntil([this] { return !_isGivingUp; });
    co_await (Managers::Data().IsInfinity ? LoseRun() : LoseStage());
}

Task<> GameEnd::LoseStage() {
    SetMascotTopic(Lost);
    if (const auto rating = ItemModelFactory::CreateOrGet(EItem::MMR); rating->Amount() > 0) rating->Add(-1);
    if (Managers::Data().Stage == 1)
        Restart(false);
    else if (GM::Inst().CanUseEngel)
        co_await GuardianAngel();
    else if (co_await Uninterrupted(OfferStageContinue(GameFailType::Fail)))
        co_await Continue();
}

Task<> GameEnd::GuardianAngel() {
    GM& gm = GM::Inst();
    gm.Scenery().ShowAngel();
    gm.CanUseEngel = false;
    co_await Delay(1);
    gm.IsGameOver = false;
    gm.Grid().MoveUp(AngelLift);
    gm.GameActive(true);
    gm.Warning().CheckpenultimateBlockCount();
}

Task<> GameEnd::LoseRun() {
    int& continues = Managers::Data().ContinueCount;
    const int score = GM::Inst().Line();
    Prefs::SetInt("InfinityContinueCount", continues + 1);
    if (continues < 0) {
        ShowFreeContinue(continues == -1);
    } else if (!co_await Service<IBoardPopups>::Get().OfferEndlessContinue(ContinueOfferFor(score))) {
        FinishRun(score, _bestAtStart).Detach();
        co_return;
    } else {
        // What the continue cost is saved with the board that it clears, in one write: a cut before that write
        // leaves the coins and the lost board, never the coins gone and the board as it was.
        Prefs::SetInt("SaveItemTurn", 1);
    }
    ++continues;
    co_await Continue();
}

void GameEnd::ShowFreeContinue(bool last) {
    BallCollectionIcon* icon = GM::Inst().Buffs().Find(CollectionBuffType::FreeContinues);
    if (!icon) return;
    icon->PlayAnim();
    if (last) icon->SetColorGray();
    constexpr int PaidByCollection = 6;
    Report(&IGameEvents::LogContinuousGame, PaidByCollection, std::nullopt);
}

Task<> GameEnd::Continue() {
    _isContinuing = true;
    const ScopeExit continued([end = Handle<GameEnd>(this)] {
        if (end) end->_isContinuing = false;
    });
    co_await NextFrame();
    GM& gm = GM::Inst();
    gm.IsGameOver = false;
    gm.GameActive(true);
    if (Managers::Data().IsInfinity) Managers::Data().ShootAngle = {};
    co_await gm.Effects().RemoveBottomThreeBlocks();
    gm.Warning().CheckpenultimateBlockCount();
}

void GameEnd::GameClear() {
    if (!std::exchange(_isWon, true)) RunTask(Win());
}

Task<> GameEnd::Win() {
    GM& gm = GM::Inst();
    const int stars = Managers::Data().Star();
    GameResultData result{.gameResultType = GameResultType::Clear, .starCount = stars};
    if (GameService::Session().PlayGameMode == EGameMode::DailyChallenge) {
        result.score = gm.BlocksBroken();
        result.clearTime = static_cast<int>(gm.SecondsPlayed());
    }
    co_await Delay(1);
    co_await WaitUntil([this] { return !_isGivingUp; });
    gm.StopAllRoutines();

    const int difficulty = gm.Grid().Diff();
    if (const int level = Managers::Data().Stage; level <= LastLevelWithOwnLine)
        SetMascotTopic(level + 1);
    else if (difficulty > 0)
        SetMascotTopic(difficulty == 1 ? WonHard : WonChallenge);
    if (difficulty > 0) ItemModelFactory::CreateOrGet(EItem::MMR)->Add(difficulty + 1);
    ItemModelFactory::CreateOrGet(EItem::BuddyPoint)->Add(stars);
    result.listGetEventItems = WeeklyItems();
    SendClear(std::move(result)).Detach();
}

Task<bool> GameEnd::SendResultGameStop() {
    const Handle<GameEnd> end = this;
    _isGivingUp = true;
    const bool playsOn = co_await Uninterrupted(OfferStageContinue(GameFailType::Stop));
    if (playsOn && end) _isGivingUp = false;
    co_return playsOn;
}

void GameEnd::Restart(bool infinity) {
    Leave(false, infinity);
}

void GameEnd::GoHome() {
    Leave(true, false);
}

int GameEnd::GetRandomNumber(int index) {
    if (index < 0) throw std::invalid_argument("Invalid index");
    return Random::Range(4 * index + 1, 4 * index + 4);
}

}  // namespace Orvane
