#pragma once

#include "engine/scene/Component.h"
#include "gameplay/shell/DataManager.h"

namespace Orvane {

class AdvertisementManager;
class UIManager;
namespace Classic {
class ResourceManager;
}

/// Where the board and the lobby find the services of the game shell, which exist from their first use.
///
/// As a component it is the boot scene: the first one boots the shell and moves on to the lobby, and any later one
/// removes itself.
class Managers : public Component {
public:
    static DataManager& Data();
    static Classic::ResourceManager& Resource();
    static UIManager& UI();
    static AdvertisementManager& Ad();

    /// Null until the boot scene has been loaded.
    static Managers* Instance();
    /// Boots the shell without leaving the scene; later calls only wait for the first. It never fails.
    static Task<> Boot();

private:
    void OnCreate() override;
};

}  // namespace Orvane
