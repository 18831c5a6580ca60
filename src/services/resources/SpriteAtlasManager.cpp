/*
 * Registers the configured atlas names and hands out a sprite only through its own atlas.
 */
#include "services/resources/SpriteAtlasManager.h"

#include "services/config/GameConfig.h"

namespace Orvane {

Sprite SpriteAtlasManager::GetCachedSprite(std::string_view atlasName, std::string_view spriteName) const {
    const Sprite sprite = Sprite::Find(spriteName);
    // A sprite found under another atlas gives an empty result.
    return GetResource(atlasName) && sprite && sprite.Group() == atlasName ? sprite : Sprite();
}

void SpriteAtlasManager::Awake_Initialize() {
    for (const std::string& name : GameConfig::GetOrLoad()->spriteAtlasList) AddResource({name});
}

}  // namespace Orvane
