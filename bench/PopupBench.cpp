// Opening a popup for the first time: making it from its template, the frame that starts it, and drawing that frame.
// Each measurement starts a fresh game and waits on the board, so no earlier popup has rasterised its pictures. Art is
// rasterised within the window's budget.

#include <ctime>
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "gameplay/board/GM.h"

namespace Orvane {
namespace {

/// The popup's pop-in, over which every frame is watched as well.
constexpr int OpeningFrames = 20;

void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
        if (frame > 60 * Time::FrameRate) throw std::runtime_error("the board does not get ready");
        FrameLoop::Step();
    }
}

/// Processor time of the main thread, as the benchmark counts it: pictures are rasterised on workers.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

/// Everything a player can have opened over a page or the board.
std::vector<std::string> PopupTemplates() {
    std::vector<std::string> names;
    for (const std::string folder : {"resources/UI/Popup", "resources/Prefabs/UI/Popup", "resources/Platform"})
        for (const std::string& file : Assets::List(folder, ".xml"))
            names.push_back(std::filesystem::path(file).lexically_relative("resources").replace_extension().string());
    names.emplace_back("UI/SystemPopup");
    return names;
}

/// A new player's first board, in a data folder of its own.
class FreshGame {
public:
    FreshGame()
        : _folder(std::filesystem::temp_directory_path() / fmt::format("orvane-bench-{}", std::random_device()())),
          _clock(Clock::UseVirtual(DateTime::Parse("2026-03-02T12:00:00").WithKind(DateTimeKind::Utc))),
          _game(std::in_place, ApplicationOptions{.platform = {.dataFolder = _folder}}) {
        SpriteLibrary::Get().SetFrameBudget(Window::RasterBudget);
        // The title sends a new player to the first stage.
        StepUntil([] { return Scenes::ActiveName() == "GameScene" && GM::Inst().CanPlay; });
        // The player has looked at the board for a while, and every picture of it is sharp.
        for (int frame = 0; frame < Time::FrameRate; ++frame) {
            FrameLoop::Step();
            Renderer::Get().BuildFrame();
        }
    }
    ~FreshGame() {
        _game.reset();
        std::filesystem::remove_all(_folder);
    }

private:
    std::filesystem::path _folder;
    std::shared_ptr<VirtualClock> _clock;
    std::optional<Application> _game;
};

void OpenPopup(benchmark::State& state, const std::string& path) {
    double worstLaterFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<FreshGame>();
        Node& canvas = Template::Parse(R"(<Canvas name="Opened" sortingLayer="Popup"/>)").Instantiate();
        state.ResumeTiming();

        Template::Load(path).Instantiate(&canvas);
        FrameLoop::Step();
        benchmark::DoNotOptimize(&Renderer::Get().BuildFrame());

        state.PauseTiming();
        for (int frame = 1; frame < OpeningFrames; ++frame) {
            const double start = ThreadSeconds();
            FrameLoop::Step();
            Renderer::Get().BuildFrame();
            worstLaterFrame = std::max(worstLaterFrame, ThreadSeconds() - start);
        }
        game.reset();
        state.ResumeTiming();
    }
    state.counters["worstLaterFrame_ms"] = worstLaterFrame * 1000;
}

const bool Registered = [] {
    for (const std::string& path : PopupTemplates())
        benchmark::RegisterBenchmark(("OpenPopup/" + path).c_str(), OpenPopup, path)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace Orvane
