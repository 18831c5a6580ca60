/*
 * Answers questions about the build and the game, taking the game id from the cached settings
 * asset, or the unassigned id when there is none.
 */
#include "foundation/config/BrelConfig.h"

#include "foundation/config/BrelConfigAsset.h"

namespace Orvane::Brel {

int BrelConfigAsset::GameId() {
    const auto asset = GetOrLoad();
    return asset ? asset->_gameId : UnassignedGameId;
}

std::string BrelConfig::Env::GetEnvDefinitionStrings() {
    return IsUnset ? "" : ToString(Current) + "\n";
}

int BrelConfig::Game::Id() {
    return BrelConfigAsset::GameId();
}

bool BrelConfig::Game::HasId() {
    return BrelConfigAsset::IsGameIdAssigned();
}

}  // namespace Orvane::Brel
