/*
 * Keeps one shared model per item id in a ModelCache. The list is handed out as a copy, so making
 * new models does not disturb a caller's loop.
 */
#include "services/items/ItemModel.h"

#include "services/items/ModelCache.h"

namespace Orvane::ItemModelFactory {

using Cache = ModelCache<ItemModel, &ItemModel::ItemId>;

std::shared_ptr<ItemModel> CreateOrGet(int itemId) {
    return Cache::CreateOrGet(itemId);
}

std::shared_ptr<ItemModel> TryGetCacheItemModel(int itemId) {
    return Cache::Find(itemId);
}

std::vector<std::shared_ptr<ItemModel>> GetModelList() {
    return Cache::All();
}

void Reset() {
    Cache::All().clear();
}

}  // namespace Orvane::ItemModelFactory
