/*
 * Keeps the player's weekly record in step with the week that the backend reports.
 * LoadWeeklyChallenge stores the server's clock and the end of the week, and CheckWeeklyChallenge
 * builds on it to restart progress. HasWeeklyChallengeData combines the stored record with those
 * times, so it depends on a load having succeeded.
 */
#include "services/rules/WeeklyChallengeManager.h"

#include "services/common/CommonStaticValue.h"
#include "services/flow/FlowInterfaces.h"
#include "services/items/ItemModel.h"
#include "services/records/DataStorageManager.h"
#include "services/records/PlayerRecords.h"
#include "services/tables/CommonKey.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {

std::shared_ptr<UserWeeklyChallengeData> WeeklyChallengeManager::GetWeeklyChallengeData() const {
    return DataStorageManager::Instance().FindValue<UserWeeklyChallengeData>();
}

int WeeklyChallengeManager::ChallengeId() const {
    const auto record = GetWeeklyChallengeData();
    return record ? record->ChallengeId.Value() : -1;
}

Task<const WeeklyChallengeInfoData*> WeeklyChallengeManager::LoadWeeklyChallenge() {
    auto* backend = Service<IGameBackend>::Find();
    if (!backend) co_return nullptr;
    const std::optional<WeeklyPeriod> period = co_await backend->GetWeeklyIndexData();
    if (!period) co_return nullptr;
    // Both times are stored before the row is looked up, so they are updated even when the table
    // has no row for the week and the result is null.
    _serverTime.emplace(period->serverTime);
    _weeklyEndChallengeDateTime = period->endTime;
    co_return Tables().WeeklyChallengeInfo.GetData(period->weeklyIndex);
}

Task<> WeeklyChallengeManager::CheckWeeklyChallenge() {
    const WeeklyChallengeInfoData* week = co_await LoadWeeklyChallenge();
    // The same week returns here with reward and points untouched, which makes repeated checks
    // harmless to progress.
    if (!week || week->Id == ChallengeId()) co_return;
    auto& record = PlayerRecord<UserWeeklyChallengeData>();
    record.ChallengeId = week->Id;
    record.RewardId = 1;
    // An id of 0 means that there is no point item to reset.
    if (const int pointItem = CommonStaticValue::Value(CommonKey::Weekly_Challenge_Exp_ItemId); pointItem != 0)
        ItemModelFactory::CreateOrGet(pointItem)->ItemValue.SetValue(0);
}

bool WeeklyChallengeManager::HasWeeklyChallengeData() const {
    return ChallengeId() != -1 && GetChallengeRemainTime() > TimeSpan::Zero();
}

}  // namespace Orvane
