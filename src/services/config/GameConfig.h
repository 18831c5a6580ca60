#pragma once

#include <string>
#include <vector>

#include "foundation/config/ZombieObject.h"

namespace Orvane {

/// What the game is built with and no table carries, from assets/settings/Orvane/GameConfig.json.
struct GameConfig : Brel::ZombieObject<GameConfig> {
    static constexpr Brel::SettingOf<GameConfig> Setting{"Assets/Resources/Orvane"};

    int gameId = 0;  ///< With the event-logging service; 0 leaves event logging off.

    // For the attribution service. Never log the key.
    std::string appsflyerDevKey;
    std::string appleAppStoreId;
    bool appsflyerDebug = false;

    std::string gcf_event_region = "us-central1";  ///< Of the event log's cloud function.
    bool isLogGCFEditor = false;
    bool isUseExtraResources = false;
    std::string AppOpenAdUnitIdAndroid;
    std::string AppOpenAdUnitIdIos;  ///< Kept for the other mobile build; this one shows the first.
    std::string supportAddress;      ///< Where the settings' help button sends its mail.

    // What the resource managers hand out: templates by resource path, atlases by name. Every clip is known.
    std::vector<std::string> itemBoxPrefabList;
    std::vector<std::string> spriteAtlasList;
    std::vector<std::string> shopPrefabList;
    // Music that would stand in for the lobby's and the game's own, by clip name; none does yet.
    std::vector<std::string> overrideBgmLobbyAudioClipList;
    std::vector<std::string> overrideBgmInGameAudioClipList;

    const std::string& AppOpenAdUnitId() const { return AppOpenAdUnitIdAndroid; }

    ORVANE_DESCRIBE(GameConfig, gameId, appsflyerDevKey, appleAppStoreId, appsflyerDebug, gcf_event_region,
                    isLogGCFEditor, isUseExtraResources, AppOpenAdUnitIdAndroid, AppOpenAdUnitIdIos, supportAddress,
                    itemBoxPrefabList, spriteAtlasList, shopPrefabList, overrideBgmLobbyAudioClipList,
                    overrideBgmInGameAudioClipList)
};

}  // namespace Orvane
