#pragma once

#include <memory>
#include <vector>

#include "engine/core/Reactive.h"
#include "foundation/secure/SecureValues.h"
#include "services/Identifiers.h"

namespace Orvane {

struct BuffData;

/// The live state of one buff.
struct BuffModel {
    int BuffId = 0;
    Reactive<Brel::SecureLong> BuffValue;
    /// When it ends, in UTC.
    Reactive<Brel::SecureDateTime> RemainTime;
};

namespace BuffModelFactory {

/// Mind that making the model of a permanent buff grants it.
std::shared_ptr<BuffModel> CreateOrGet(int buffId);
/// Null when there is none.
std::shared_ptr<BuffModel> TryGetCacheBuffModel(int buffId);
inline bool IsHaveBuffId(int buffId) {
    return TryGetCacheBuffModel(buffId) != nullptr;
}
std::vector<std::shared_ptr<BuffModel>> GetModelList();
void Reset();

}  // namespace BuffModelFactory

namespace BuffContainer {

/// Applies a saved entry: its value adds to the model's, its end replaces the model's.
void ChangeData(const BuffData& data);
/// Extends a buff by `buffTime` seconds from its end, or from now if it has ended.
void AddBuffRemainTime(int buffId, std::int64_t buffTime);

}  // namespace BuffContainer

namespace BuffUtils {

/// Whether the buff is in force.
bool CheckValid(int buffId);

}  // namespace BuffUtils
}  // namespace Orvane
