// Building the triangles of one frame: a volley with glows and trails over fifty numbered blocks.

#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

namespace Orvane {
namespace {

void BuildFrame(benchmark::State& state) {
    Template::Parse(R"(<Camera orthographicSize="125"/>)").Instantiate();
    for (int i = 0; i < 50; ++i) {
        // A grid seven wide at a pitch of 16: block 0 stands at (-48, -48), block 6 at (48, -48),
        // and block 49 alone in the eighth row at (-48, 64). The numbers on them run from 100 to
        // 149.
        const std::string block = fmt::format(R"(<SpriteRenderer sprite="slab_blue" size="16 16" pos="{} {}">
            <Text text="{}" fontSize="6" outline="blue.lip"/></SpriteRenderer>)",
                                              i % 7 * 16 - 48, i / 7 * 16 - 48, 100 + i);
        Template::Parse(block).Instantiate();
    }

    const Template ball = Template::Parse(R"(<SpriteRenderer sprite="circle" size="5 5" sortingOrder="2">
        <with.TrailRenderer width="4" sortingOrder="1"/>
        <SpriteRenderer sprite="glow" size="10 10" additive="true" sortingOrder="1"/></SpriteRenderer>)");
    RandomSource random;
    std::vector<std::pair<Node*, Vec2>> balls;
    balls.reserve(state.range());
    for (int i = 0; i < state.range(); ++i)
        balls.emplace_back(&ball.Instantiate(), Vec2{3, 0}.Rotated(random.Range(0.f, 360.f)));
    // Carries each ball 45 units along its own direction, 3 a frame, so that the trails have a
    // path behind them before the clock starts.
    for (int frame = 0; frame < 15; ++frame) {
        for (const auto& [node, step] : balls) node->SetLocalPosition(node->LocalPosition() + step);
        FrameLoop::Step();
    }

    state.counters["batches"] = static_cast<double>(Renderer::Get().BuildFrame().batches.size());
    // No step runs in this loop, so each iteration draws the same scene and the timing covers only
    // the building of the frame.
    for (auto _ : state) benchmark::DoNotOptimize(&Renderer::Get().BuildFrame());
    FrameLoop::Shutdown();
}
BENCHMARK(BuildFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orvane
