#pragma once

#include <functional>
#include <memory>

#include "engine/core/JsonMapping.h"
#include "foundation/config/ZombieAsset.h"

namespace Orvane::Brel {

/// Hands assets/settings/<path>.json to `read`, if there is such a file. Throws AssetError for a malformed one.
void ReadSettingsFile(std::string_view path, const std::function<void(const Json&)>& read);

/// The base of a settings asset: a described type with one instance, read from assets/settings/<resources path>.json.
///
///     struct GameConfig : Brel::ZombieObject<GameConfig> {
///         static constexpr Brel::SettingOf<GameConfig> Setting{"Assets/Resources/Orvane"};
///         int GameId = 0;
///         ORVANE_DESCRIBE(GameConfig, GameId)
///     };
///
///     GameConfig::GetOrLoad()->GameId   // from assets/settings/Orvane/GameConfig.json
///
/// ZombieAsset has the loading operations.
template <class Interface, class Implementation = Interface>
class ZombieObject : public ZombieAsset<Interface, Implementation, std::shared_ptr> {
public:
    std::string Name() const override { return _assetName; }

private:
    friend ZombieAsset<Interface, Implementation, std::shared_ptr>;

    static std::shared_ptr<Interface> FindStored(const std::string& path) {
        std::shared_ptr<Implementation> asset;
        ReadSettingsFile(path, [&asset](const Json& json) { FromJson(json, asset); });
        if (asset) asset->ZombieObject::_assetName = path.substr(path.rfind('/') + 1);
        return asset;
    }

    std::string _assetName;
};

}  // namespace Orvane::Brel
