#pragma once

#include "foundation/config/ZombieObject.h"

namespace Orvane::Brel {

/// The framework's own settings: assets/settings/BrelConfigAsset.json.
class BrelConfigAsset : public ZombieObject<BrelConfigAsset> {
public:
    static constexpr int UnassignedGameId = 0;

    /// Tells the maker's games apart; unassigned when the asset is missing.
    static int GameId();
    static bool IsGameIdAssigned() { return GameId() > UnassignedGameId; }

private:
    int _gameId = UnassignedGameId;

public:
    ORVANE_DESCRIBE(BrelConfigAsset, _gameId)
};

}  // namespace Orvane::Brel
