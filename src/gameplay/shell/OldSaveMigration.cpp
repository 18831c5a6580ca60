#include "gameplay/shell/OldSaveMigration.h"

#include <set>

#include "engine/core/Service.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/IShellPopups.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/shell/OldSaveFile.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/ItemModel.h"

namespace Orvane::OldSaveMigration {
namespace {

constexpr int WelcomeBackSeconds = 7200;

void MarkHandled() {
    Prefs::SetInt(StateKey, Handled);
    Prefs::Save();
}

/// The old file is given up only once everything is safely in the new records; otherwise the next start tries again.
/// The mark that it has been handled is written with them, so that a cut cannot keep the one without the other.
Task<> Commit(bool fromOldFile) {
    const int state = Prefs::GetInt(StateKey);
    Prefs::SetInt(StateKey, Handled);
    if (!co_await Managers::Data().SaveCustomStorage(false, {.all = true, .preferences = true})) {
        Prefs::SetInt(StateKey, state);
        co_return;
    }
    Managers::Data().SaveCustomStorage(true).Detach();  // Nobody is kept waiting for the cloud.
    if (fromOldFile) OldSaveFile::DropBallTable();
}

std::set<int> OwnedBalls(const OldSaveFile& save) {
    std::set<int> balls(save.balls.begin(), save.balls.end());
    balls.insert(save.selectedBall);
    return balls;
}

void TakeRun(const OldSaveFile& save) {
    Managers::Data().LegacySaveData = save.run;
    Managers::Data().BallId = save.selectedBall;
}

/// A new player starts from an empty save.
void StartFrom(const OldSaveFile& save) {
    DataManager& data = Managers::Data();
    TakeRun(save);
    data.BestScore = save.topScore;
    data.PassReward.clear();
    data.CollectionReward.clear();
    for (const int ball : OwnedBalls(save)) ItemModelFactory::CreateOrGet(BallItemBase + ball)->ItemValue.SetValue(1);
    if (save.noAds) BuffModelFactory::CreateOrGet(EBuff::RemoveAds);
}

std::vector<ItemData> ItemsToRestore(const OldSaveFile& save) {
    std::vector<ItemData> items;
    if (save.coins > 0) items.emplace_back(EItem::Coin_Free, save.coins);
    items.emplace_back(EBuff::InfinityHeart, WelcomeBackSeconds);
    const auto addBall = [&](int ball) {
        if (ItemModelFactory::CreateOrGet(BallItemBase + ball)->Amount() < 1)
            items.emplace_back(BallItemBase + ball, 1);
    };
    addBall(save.selectedBall);
    for (const int ball : OwnedBalls(save))
        if (ball != save.selectedBall) addBall(ball);
    return items;
}

Task<bool> PrefersOldRun(OldSaveFile save) {
    const std::string current = Managers::Data().LegacySaveData;
    if (current.empty()) co_return true;
    const int line = SaveData::Parse(current).Line;
    if (save.run.empty() || line >= save.runLine) co_return false;
    co_return co_await Service<IShellPopups>::Get().ChooseOldRun(save.runLine, line);
}

Task<bool> Restore() {
    DataManager& data = Managers::Data();
    co_await data.LoadCustomStorage();
    const auto save = OldSaveFile::Read();
    if (!save) co_return false;
    const bool grantNoAds = save->noAds && !BuffUtils::CheckValid(EBuff::RemoveAds);
    if (!grantNoAds && save->topScore <= data.BestScore) {
        MarkHandled();
        co_return false;
    }

    IShellPopups& popups = Service<IShellPopups>::Get();
    co_await popups.ShowLostData();
    if (co_await PrefersOldRun(*save)) TakeRun(*save);
    data.BestScore = std::max(data.BestScore, save->topScore);
    if (grantNoAds) BuffModelFactory::CreateOrGet(EBuff::RemoveAds);

    const std::vector<ItemData> items = ItemsToRestore(*save);
    // The popup shows each item with the amount that is given. It opens before the grant, which would otherwise make
    // each restored ball look like one already owned, to be paid out as coins that nobody gets.
    popups.ShowRestoredItems(items);
    RewardHelper::GetReward(items, {.isLevelConvertOn = false});
    co_await Commit(true);
    co_return true;
}

}  // namespace

Task<> CheckAndCreateSavedData() {
    const int state = Prefs::GetInt(StateKey);
    const auto save = state < Handled ? OldSaveFile::Read() : std::nullopt;
    if (save) {
        if (save->hasBallTable) Prefs::SetInt("LegacyUser", 1);
        if (!save->hasBallTable || GameService::UserInfo::StageLevel() > 1) {
            Managers::Data().tempScore = save->topScore;
        } else if (state == 0) {
            StartFrom(*save);
            ItemModelFactory::CreateOrGet(EItem::Coin_Free)->ItemValue.SetValue(save->coins);
            co_return co_await Commit(true);
        }
    }
    co_await Managers::Data().LoadCustomStorage();
    // The mark lives in the preferences alone and goes with them when they are damaged. A record with a ball was saved
    // with the mark set, so with no old save left to carry over, the player is past it.
    if (!save && state < Handled && Managers::Data().BallId != 0) MarkHandled();
}

Task<> SetUpNewPlayer() {
    Prefs::SetInt("NewUser", 1);
    StartFrom({});
    return Commit(false);
}

Task<bool> RestoreData() {
    return Uninterrupted(Restore());
}

}  // namespace Orvane::OldSaveMigration
