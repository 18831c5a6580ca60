/*
 * Applies the outcome of a game to the player's records and runs the popups that go with it.
 * `GameClear` opens the popup and, through `ShowAndSend`, runs `SendGameResult` beside it, which
 * grants the items and ends with a full save. Stages and infinity levels share this path and
 * differ in how the level advances and whether a give-up waits for what follows. The daily
 * challenge keeps a best result instead. Giving up asks the player first, then hands over to
 * `GameService`.
 */
#include "services/flow/GameResultProcessors.h"

#include "engine/core/Wait.h"
#include "foundation/connectivity/BrelInternet.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

using GameService::Session;

IResultScreens& Screens() {
    return Service<IResultScreens>::Get();
}

void ForgetBoosts() {
    Session().ActiveBoostItemList.clear();
    Session().SerialWinBonusItemList.clear();
}

// The session's list is for the lobby to collect; the second call changes the amounts that the
// player owns.
void Grant(const std::vector<ItemData>& won) {
    GameService::AddGetEventItemList(won);
    ItemController::ChangeItem(won);
}

// Gives back the heart that a won game cost. Under the infinity buff none was spent, so none
// returns. The cap holds as well: with a `ChargeMax` of 5, an amount of 4 becomes 5 and 5 stays.
void RefundHeart() {
    if (GameService::IsAppliedBuffGameSession(EBuff::InfinityHeart)) return;
    if (ItemController::Amount(EItem::Heart) < Tables().ItemResources.At(EItem::Heart).ChargeMax)
        ItemController::ChangeItem(ItemData(EItem::Heart, 1));
}

/// The popup shows the items as they were won; what is granted has the buffs applied.
Task<> ShowAndSend(IGameResultProcessor* processor, Task<> popup, GameResultData result) {
    // Works on this function's own copy after the popup has taken its own: 3 weekly points are
    // shown as 3 and granted as 6 under the doubling buff.
    GameService::ResultItemBuffCheck(result.listGetEventItems);
    return WhenAll(processor->SendGameResult(std::move(result)), std::move(popup));
}

}  // namespace

Task<> ShowGameEndAdvertisement() {
    if (auto* advertisements = Service<IGameAdvertisements>::Find())
        co_await advertisements->ShowInterstitial("placement");
}

Task<> GameResultStage::SendGameResult(GameResultData resultData) {
    std::vector<ItemData>& won = resultData.listGetEventItems;
    won.emplace_back(EItem::StarPoint, resultData.starCount);
    won.emplace_back(EItem::StarTotalRank, resultData.starCount);
    // Comes before the unlock check below, which therefore sees the new level. If streaks unlock
    // at level 10, clearing level 9 already starts one.
    AdvanceLevel(won);
    ForgetBoosts();

    UserData& user = GameService::UserData();
    if (user.stageLevel >= CommonStaticValue::GetLevelUnlockSerialWin()) {
        // The record was zeroed when the game began, so the streak is rebuilt from the session: 4
        // brought in becomes 5.
        user.serialWinCount = Session().prevUserSerialWinCount + 1;
        user.serialWinRewarded = false;
    }
    user.serialLoseCount = 0;
    // Precedes `Grant`, so hearts among the won items cannot fill the cap and cost the player the
    // refund.
    RefundHeart();
    Grant(won);

    // Follows `Grant` because the leaderboard takes the total of rank stars, which has just grown.
    // It is detached so that the save need not wait for the network.
    if (auto* backend = Service<IGameBackend>::Find();
        backend && Brel::BrelInternet::StaticShared().CachedConnectivity())
        backend->RecordLeaderboard().Detach();
    co_await GameService::SaveAllData();
}

std::vector<ItemData> GameResultStage::GetLostItem(std::vector<ItemData> listGetReserveItems, int starCount) const {
    // A lone star is listed without a number.
    if (starCount > 0) listGetReserveItems.emplace_back(EItem::StarPoint, starCount == 1 ? 0 : starCount);
    if (!GameService::IsAppliedBuffGameSession(EBuff::InfinityHeart)) listGetReserveItems.emplace_back(EItem::Heart, 1);
    return listGetReserveItems;
}

Task<> GameResultStage::GameClear(GameResultData resultData) {
    Report(&IGameEvents::AddWinCount);
    resultData.gameResultType = GameResultType::Clear;
    // Both arguments copy the result. Moving it into one could empty the other, as their order of
    // evaluation is not fixed.
    return ShowAndSend(this, Screens().ShowClear(resultData), resultData);
}

Task<bool> GameResultStage::GameGiveUp(std::vector<ItemData> listGetEventItems, std::string, int starCount) {
    const GameOverResult answer =
        co_await Screens().OfferContinue(GetLostItem(std::move(listGetEventItems), starCount), GameFailType::Stop);
    if (answer.isContinueGame) co_return false;

    // Reported as `Lobby` because the player has not been asked about a retry yet. It must come
    // before `PlayGame`, whose new buffs it would otherwise clear.
    GameService::OnGameEnd({.gameResultType = GameResultType::GiveUp}, GameEndAction::Lobby, false);
    co_await ShowGameEndAdvertisement();
    if (co_await Screens().OfferRetry()) {
        Report(&IGameEvents::LogPlayGame, 0, GameEndAction::Retry);
        Report(&IGameEvents::LogStopGame, GameEndAction::Retry);
        Task<> next = GameService::PlayGame(EGameMode::Main);
        // Awaiting holds the pause open until the next game is under way; detaching lets it close
        // at once.
        if (AwaitsNextGame())
            co_await std::move(next);
        else
            std::move(next).Detach();
    } else {
        Report(&IGameEvents::LogStopGame, GameEndAction::Lobby);
        Task<> back = GameService::ReturnLobby(true);
        if (AwaitsNextGame())
            co_await std::move(back);
        else
            std::move(back).Detach();
    }
    co_return true;
}

// The events carry the level just cleared, so they go out before the increment: clearing level 1
// reports 1 and leaves the player at 2.
void GameResultNormal::AdvanceLevel(std::vector<ItemData>& won) const {
    UserData& user = GameService::UserData();
    if (user.stageLevel == 1) Report(&IGameEvents::AFEventStageClear1);
    Report(&IGameEvents::AFEventClearStage, user.stageLevel);
    ++user.stageLevel;
    won.emplace_back(EItem::LevelPoint, 1);
}

// Leaves `stageLevel` and the won items alone; only the infinity level counts up.
void GameResultInfinity::AdvanceLevel(std::vector<ItemData>&) const {
    ++GameService::UserData().stageInfinityLevel;
}

Task<> GameResultDailyChallenge::SendGameResult(GameResultData resultData) {
    ForgetBoosts();
    auto& best = PlayerRecord<UserDailyChallengeData>();
    const auto clearTime = static_cast<float>(resultData.clearTime);
    // The higher score wins, and a tie goes to the shorter time: 500 points in 80 seconds beat 500
    // in 90, but an equal time is no record.
    const bool isRecord =
        resultData.score > best.score || (resultData.score == best.score && clearTime < best.clearTime);
    Log::Info(Format("send game result dailyChallenge {0}", isRecord));
    if (isRecord) {
        best.score = resultData.score;
        best.clearTime = clearTime;
        Session().onDailyChallengeRecord.Raise();
        // Awaited, unlike the stages' leaderboard call, so the grant and the save follow once it
        // is over.
        if (auto* backend = Service<IGameBackend>::Find())
            co_await backend->RecordDailyChallengeLeaderboard(resultData.score, clearTime);
    }
    Grant(resultData.listGetEventItems);
    co_await GameService::SaveAllData();
}

Task<> GameResultDailyChallenge::GameClear(GameResultData resultData) {
    resultData.gameResultType = GameResultType::Clear;
    return ShowAndSend(this, Screens().ShowDailyChallengeClear(resultData), resultData);
}

Task<bool> GameResultDailyChallenge::GameGiveUp(std::vector<ItemData>, std::string giveUpMessage, int) {
    // The popup answers true for playing on, while this method answers true for an ended game,
    // hence the reversal.
    if (co_await Screens().AskDailyChallengeGiveUp(std::move(giveUpMessage))) co_return false;
    Report(&IGameEvents::LogStopGame, GameEndAction::Lobby);
    GameService::ReturnLobby(true).Detach();
    co_return true;
}

}  // namespace Orvane
