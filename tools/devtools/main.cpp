/*
 * Runs the game's services with developer scenes in place of the lobby and the board. Run settles
 * the data folder and adds the developer assets, then either opens a window or, given a script,
 * plays it through a driver with the drive commands. Both ways detach OpenMenu before their loop
 * or script goes on.
 */
#include <fmt/format.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "devtools/DevAssets.h"
#include "devtools/cheats/CheatSlot.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "services/flow/GameService.h"

namespace Orvane::DevTools {
namespace {

constexpr std::string_view Usage = R"(Usage: orvane-devtools [--data-dir DIR] [SCRIPT]
The control kit, the cheats and the test scene. With a script it plays that without a window, as orvane-drive does.

  --data-dir DIR   keep the data in DIR/devtools; the player's own files are never touched
)";

/// The game's services, with the developer's scenes in the places of the lobby and the board.
Task<> OpenMenu() {
    CheatComponent::AllowCheats();
    // Scenes are picked by their position in this list, so loading SceneIndex::Lobby below opens
    // DevMenu; the list must be set before that and keep its order.
    Scenes::SetList({"TitleScene", "DevMenu", "EmptyGameScene", "DevMenu"});
    co_await StartUp::StartServices();
    Scenes::Load(SceneIndex::Lobby);
}

void Run(CommandLine& line) {
    if (line.Flag("--help")) return fmt::print("{}", Usage);
    ApplicationOptions options{.platform = Platform::DesktopOptions::ForPlayer(line.Value("--data-dir").value_or("")),
                               .showTitle = false};
    // The sample's custom record has the same file name as the player's.
    options.platform.dataFolder /= "devtools";
    AddDevAssets();

    if (line.IsEmpty()) {
        const Application application(options);
        OpenMenu().Detach();
        return Window("Orvane developer tools", Sprite::Find("app_icon")).Run();
    }

    const std::string script = line.Operand("SCRIPT");
    line.ExpectEnd();
    // A script starts from default platform options and keeps only the folder chosen above, with
    // its devtools ending.
    options.platform = {.dataFolder = options.platform.dataFolder};
    Drive::Driver driver({options});
    Drive::AddAllCommands(driver);
    driver.Start();
    OpenMenu().Detach();
    driver.PlayFile(script);
    driver.Stop();
}

}  // namespace
}  // namespace Orvane::DevTools

int main(int count, char** words) {
    return Orvane::RunProgram("orvane-devtools", count, words, Orvane::DevTools::Run);
}
