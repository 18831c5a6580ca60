#include <optional>
#include <random>

#include <fmt/format.h>
#include <malloc.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FolderRefusal.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace Orvane {
namespace {

constexpr std::string_view Usage = R"(Usage: orvane [--data-dir DIR]
Aim, fire a volley of balls, break the numbered blocks. The mouse is your finger, and Escape goes back.

  --data-dir DIR   keep the saved game in DIR
  --verbose        show the game's whole log
  --version        show the version
  --help           show this text
)";

void Play(CommandLine& line) {
    if (line.Flag("--help")) return fmt::print("{}", Usage);
    if (line.Flag("--version")) return fmt::print("Orvane {}\n", ORVANE_VERSION);
    if (line.Flag("--verbose")) Log::SetConsoleLevel(LogLevel::Info);
    const std::string folder = line.Value("--data-dir").value_or("");
    line.ExpectEnd();

    const Platform::DesktopOptions options = Platform::DesktopOptions::ForPlayer(folder);
    std::optional<Application> application;
    try {
        application.emplace(ApplicationOptions{.platform = options, .seed = std::random_device()()});
    } catch (const Platform::DataFolderRefused& refusal) {
        // Started from the desktop, nobody reads the standard error.
        const std::string message = StartUp::RefusalMessage(refusal, options.locale);
        ShowMessageBox("Orvane", message);
        throw std::runtime_error(message);
    }
    Window window("Orvane", Sprite::Find("app_icon"));
    AudioMixer::Get().OpenDevice();
    window.Run();
}

}  // namespace
}  // namespace Orvane

int main(int count, char** words) {
#ifdef __GLIBC__
    // Rasterised pictures of megabytes come and go on several threads. Mapped each of its own, such a picture goes back
    // to the system when freed, rather than staying in whichever arena it came from.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return Orvane::RunProgram("orvane", count, words, Orvane::Play);
}
