#pragma once

#include "engine/scene/Component.h"
#include "gameplay/shell/DataManager.h"

namespace Orvane {

class AdvertisementManager;
class UIManager;

/// Where the board and the lobby find the services of the game shell, which exist from their first use.
///
/// As a component it is the boot scene: it boots the shell, unless that has been done, and moves on to the lobby.
class Managers : public Component {
public:
    static DataManager& Data();
    static UIManager& UI();
    static AdvertisementManager& Ad();

    /// Boots the shell without leaving the scene; later calls only wait for the first. It never fails.
    static Task<> Boot();

private:
    void OnCreate() override;
};

}  // namespace Orvane
