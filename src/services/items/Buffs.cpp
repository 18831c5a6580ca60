/*
 * Keeps one shared model per buff id and changes it when a saved entry is applied or time is
 * granted. Both changes make a missing model, whereas the validity check only looks one up, so
 * asking about a buff does not create it. Reset empties the cache, but a model that someone still
 * holds lives on apart from it.
 */
#include "services/items/Buffs.h"

#include "engine/core/Math.h"
#include "services/items/ModelCache.h"
#include "services/records/PlayerRecords.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {

using BuffCache = ModelCache<BuffModel, &BuffModel::BuffId>;

std::shared_ptr<BuffModel> BuffModelFactory::CreateOrGet(int buffId) {
    return BuffCache::CreateOrGet(buffId);
}

std::shared_ptr<BuffModel> BuffModelFactory::TryGetCacheBuffModel(int buffId) {
    return BuffCache::Find(buffId);
}

std::vector<std::shared_ptr<BuffModel>> BuffModelFactory::GetModelList() {
    return BuffCache::All();
}

void BuffModelFactory::Reset() {
    BuffCache::All().clear();
}

// Values add up, so applying the same entry twice counts its value twice.
void BuffContainer::ChangeData(const BuffData& data) {
    const auto model = BuffModelFactory::CreateOrGet(data.BuffId);
    model->BuffValue.SetValue(SaturatingAdd<std::int64_t>(model->BuffValue.Value(), data.BuffValue));
    model->RemainTime.SetValue(DateTime(data.RemainTime));
}

void BuffContainer::AddBuffRemainTime(int buffId, std::int64_t buffTime) {
    const auto model = BuffModelFactory::CreateOrGet(buffId);
    // With the end at 12:00, now 12:10 and 300 seconds granted, the buff ends at 12:15; with the
    // end at 12:20, at 12:25.
    const DateTime from = std::max(model->RemainTime.Value().DateTime(), Clock::UtcNow());
    // However much is stored and granted, the end stays a date.
    const std::int64_t secondsLeft = (DateTime::MaxTicks - from.Ticks()) / TimeSpan::TicksPerSecond;
    model->RemainTime.SetValue(from.AddSeconds(static_cast<double>(std::min(buffTime, secondsLeft))));
}

bool BuffUtils::CheckValid(int buffId) {
    const auto model = BuffModelFactory::TryGetCacheBuffModel(buffId);
    const BuffListData* row = model ? Tables().BuffList.GetData(buffId) : nullptr;
    // Only a fixed-term buff is held to its end. One of another period is in force once its model
    // and table row exist.
    return row && (row->PeriodType != EBuffPeriod::FixedTerm || model->RemainTime.Value().DateTime() > Clock::UtcNow());
}

}  // namespace Orvane
