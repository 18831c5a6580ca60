#pragma once

#include "engine/render/Sprite.h"
#include "services/resources/ResourceManager.h"

namespace Orvane {

/// A folder of `assets/art/`.
struct SpriteAtlas {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
};

/// Sprites by atlas and name, for those that tables name. The atlases are the ones in the game's configuration; the
/// engine already keeps each sprite once, so nothing more is cached here.
class SpriteAtlasManager : public ResourceManager<SpriteAtlasManager, SpriteAtlas> {
public:
    /// No picture when the atlas is not registered or does not hold it.
    Sprite GetCachedSprite(std::string_view atlasName, std::string_view spriteName) const;
    bool TryGetCachedSprite(std::string_view atlasName, std::string_view spriteName, Sprite& sprite) const {
        return !!(sprite = GetCachedSprite(atlasName, spriteName));
    }

private:
    void Awake_Initialize() override;
};

}  // namespace Orvane
