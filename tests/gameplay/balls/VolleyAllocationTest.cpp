/*
 * Counts what the test's own thread takes from the heap, by replacing the global allocation
 * functions of the program, and uses the count to show that a volley in flight allocates nothing.
 * Game steps and frame building both run inside the measured stretch. A longer stretch comes
 * first, because buffers that still grow would be counted too.
 */
#include <cstdlib>
#include <new>

#include "engine/core/FrameLoop.h"
#include "engine/render/Renderer.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/elements/Block.h"
#include "support/gameplay/BoardTest.h"

namespace {
thread_local std::size_t allocations = 0;
}

// These serve the whole test program; the other forms of new and delete are built on them.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Orvane {
namespace {

using VolleyAllocationTest = BoardTest;

TEST_F(VolleyAllocationTest, FlyingAndBouncingAllocateNothing) {
    SaveData run{.Line = 50, .BallCount = 200};
    for (int column = 0; column < Define::Columns; column += 2)
        run.SaveDatas.push_back(At(Define::NormalBlock::Block, {column, 3}, 90000));
    StartRun(run);
    const std::vector<Block*> blocks = GM::Inst().Grid().All<Block>();
    const auto points = [&] {
        int sum = 0;
        for (const Block* block : blocks) sum += block->HP();
        return sum;
    };
    const auto fly = [](int frames) {
        for (int frame = 0, shot = 0; frame < frames; ++frame) {
            // The shot number runs on through one call, so resting balls leave at spread angles
            // from 20 to 159 degrees: the first at 57, the second at 94, the fourth at 20 + 148 %
            // 140 = 28.
            for (Ball* ball : GM::Inst().Balls().LBall())
                if (!ball->IsMoving) ball->Launch(Vec2{1, 0}.Rotated(static_cast<float>(20 + ++shot * 37 % 140)));
            FrameLoop::Step();
            Renderer::Get().BuildFrame();
        }
    };

    // Buffers grow to their working size first.
    fly(900);
    const int pointsBefore = points();
    const std::size_t before = allocations;
    fly(120);
    EXPECT_EQ(allocations - before, 0u);
    // Lost points prove that balls struck blocks while the count was taken.
    EXPECT_GT(pointsBefore - points(), 100);
}

}  // namespace
}  // namespace Orvane
