// One whole frame of the real game scene in mid-volley: logic, physics and building the draw batches.

#include <algorithm>
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/Managers.h"
#include "services/flow/GameService.h"

namespace Orvane {
namespace {

void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
        if (frame > 60 * Time::FrameRate) throw std::runtime_error("the board does not get ready");
        FrameLoop::Step();
    }
}

/// A chequerboard of blocks that outlast the measurement.
SaveData CrowdedRun(int balls) {
    SaveData run{.Line = 500, .BallCount = balls};
    for (int row = 1; row <= 6; ++row)
        for (int column = row % 2; column < Define::Columns; column += 2)
            run.SaveDatas.push_back({.PosX = column, .PosY = row, .Hp = 9'000'000, .MaxHp = 9'000'000});
    return run;
}

void EnterBoard(int balls) {
    // The title sends a new player to the first stage.
    StepUntil([] { return Scenes::ActiveName() == "GameScene" && GM::Inst().CanPlay; });
    Managers::Data().IsInfinity = true;
    Managers::Data().LegacySaveData = CrowdedRun(balls).ToText();
    const Task<> load = Scenes::LoadAsync(SceneIndex::Game);
    StepUntil([&] { return load.IsDone() && GM::Inst().CanPlay; });
}

/// The launcher is too slow ever to have them all in the air, so each ball is fired again as soon as it is home.
void PlayFrame(RandomSource& random) {
    for (Ball* ball : GM::Inst().Balls().LBall())
        if (!ball->IsMoving) ball->Launch(Vec2{1, 0}.Rotated(random.Range(15.f, 165.f)));
    FrameLoop::Step();
}

void BoardFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("orvane-bench-{}", std::random_device()());
    const ScopeExit tidy([&] { std::filesystem::remove_all(folder); });
    const auto clock = Clock::UseVirtual(DateTime::Parse("2026-03-02T12:00:00").WithKind(DateTimeKind::Utc));
    const Application game({.platform = {.dataFolder = folder}});
    EnterBoard(static_cast<int>(state.range()));

    RandomSource random;
    for (int frame = 0; frame < 5 * Time::FrameRate; ++frame) {
        PlayFrame(random);
        Renderer::Get().BuildFrame();
    }
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        PlayFrame(random);
        drawCalls = std::max(drawCalls, Renderer::Get().BuildFrame().batches.size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    state.counters["flying"] = static_cast<double>(
        std::ranges::count_if(GM::Inst().Balls().LBall(), [](Ball* ball) { return ball->RB().velocity != Vec2{}; }));
}
BENCHMARK(BoardFrame)->Arg(100)->Arg(1000)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orvane
