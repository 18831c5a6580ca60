#pragma once

#include "engine/scene/Template.h"
#include "services/resources/ResourceManager.h"

namespace Orvane {

/// The reward boxes that the game's configuration lists.
class ItemBoxPrefabsManager : public ResourceManager<ItemBoxPrefabsManager, Template> {
    void Awake_Initialize() override;
};

/// The shop slots that the game's configuration lists.
class ShopPrefabsManager : public ResourceManager<ShopPrefabsManager, Template> {
    void Awake_Initialize() override;
};

}  // namespace Orvane
