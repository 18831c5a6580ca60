/*
 * Brings the game up on a platform and down again. Since a constructor that throws never reaches
 * its own destructor, a failed start shuts the frame loop down itself before _platform is
 * destroyed.
 */
#include "app/Application.h"

#include "app/Wiring.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"

namespace Orvane {

Application::Application(const ApplicationOptions& options) : _platform(options.platform, options.switchboard) {
    try {
        Random::Seed(options.seed);
        Scenes::SetList({"TitleScene", "LobbyScene", "GameScene", "BootScene"});
        ConnectFloors();
        RunLoadHooks();
        if (options.showTitle) Scenes::Load(0);
    } catch (...) {
        // The engine must not outlive the platform.
        FrameLoop::Shutdown();
        throw;
    }
}

Application::~Application() {
    FrameLoop::Shutdown();
}

}  // namespace Orvane
