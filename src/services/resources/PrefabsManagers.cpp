/*
 * Fills each manager, as it initializes, with the templates whose paths the configuration lists,
 * so that lookups by name load nothing.
 */
#include "services/resources/PrefabsManagers.h"

#include "services/config/GameConfig.h"

namespace Orvane {

void ItemBoxPrefabsManager::Awake_Initialize() {
    for (const std::string& path : GameConfig::GetOrLoad()->itemBoxPrefabList) AddResource(Template::Load(path));
}

void ShopPrefabsManager::Awake_Initialize() {
    for (const std::string& path : GameConfig::GetOrLoad()->shopPrefabList) AddResource(Template::Load(path));
}

}  // namespace Orvane
