/*
 * Checks that five settings types each name the resource path where their asset ships, and that
 * loading through the type finds an asset there.
 */
#include <gmock/gmock.h>

#include "foundation/config/BrelConfigAsset.h"
#include "foundation/config/BuildSettings.h"
#include "monetisation/ads/MaxMediation.h"
#include "services/config/GameConfig.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

using ShippedSettingsTest = EngineTest;

template <class Settings>
void ExpectShippedAt(std::string_view path) {
    // Both expectations are non-fatal, so a wrong path and a missing asset are each reported, and
    // the calls for the remaining types still run.
    EXPECT_EQ(ZombieAssetHelper::GetResourcesPath(ZombieAssetType::Of<Settings>()), path);
    EXPECT_TRUE(Settings::Load()) << path << " is not in the shipped assets";
}

// Each settings asset is looked for where its type says, and the game ships it there.
TEST_F(ShippedSettingsTest, EachSettingsAssetLiesWhereItsTypeLooks) {
    ExpectShippedAt<GameConfig>("Orvane/GameConfig");
    ExpectShippedAt<MaxMediationSettings>("BrelAds/MaxMediationSettings");
    ExpectShippedAt<AppBuildSetting>("BuildSettings/AppBuildSetting");
    ExpectShippedAt<LocalBuildSetting>("BuildSettings/LocalBuildSetting");
    ExpectShippedAt<BrelConfigAsset>("BrelConfigAsset");
}

}  // namespace
}  // namespace Orvane::Brel
