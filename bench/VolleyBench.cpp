// One physics step of a volley on a board of 28 blocks: by the engine's sweep, and by a general rigid-body solver.

#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace Orvane {
namespace {

constexpr float Cell = 16.2f;
constexpr float BallRadius = 2.36f;
constexpr float BallSpeed = 180;
/// Steps before the clock starts, in which the balls spread over the board.
constexpr int SettlingSteps = 100;

struct Box {
    Vec2 centre, size;
};

struct Launch {
    Vec2 position, velocity;
};

/// Four walls round 7 by 9 cells, and 28 blocks with ways between them.
std::vector<Box> Board() {
    constexpr Vec2 half{3.5f * Cell, 4.5f * Cell};
    std::vector<Box> boxes;
    for (const float side : {-1.f, 1.f}) {
        boxes.push_back({{side * (half.x + Cell / 2), 0}, {Cell, 11 * Cell}});
        boxes.push_back({{0, side * (half.y + Cell / 2)}, {9 * Cell, Cell}});
    }
    for (const int row : {-2, 0, 1, 2, 3, 4})
        for (int column = -3; column <= 3; ++column)
            if (const bool open = column == -2 || column == 2 || (row == -2 && std::abs(column) == 3); !open)
                boxes.push_back({{column * Cell, row * Cell}, {Cell, Cell}});
    return boxes;
}

std::vector<Launch> Balls(std::int64_t count) {
    RandomSource random(1);
    std::vector<Launch> balls(count);
    for (Launch& ball : balls)
        ball = {{random.Range(-3 * Cell, 3 * Cell), random.Range(-4 * Cell, -3 * Cell)},
                Vec2{BallSpeed, 0}.Rotated(random.Range(10.f, 170.f))};
    return balls;
}

/// Times `step`, and reports the bounces of a step so that the two can be seen to do like work.
void Measure(benchmark::State& state, std::int64_t& bounces, const std::function<void()>& step) {
    for (int i = 0; i < SettlingSteps; ++i) step();
    bounces = 0;
    for (auto _ : state) step();
    state.counters["bounces"] = benchmark::Counter(static_cast<double>(bounces), benchmark::Counter::kAvgIterations);
}

void Volley(benchmark::State& state) {
    Node& board = Node::Create("Board");
    for (const Box& box : Board()) {
        Node& node = Node::Create("Box", &board);
        node.SetLocalPosition(box.centre);
        auto& collider = node.Add<BoxCollider>();
        collider.size = box.size;
        collider.layer = Layer::Block;
    }
    std::int64_t bounces = 0;
    for (const Launch& launch : Balls(state.range(0))) {
        Node& node = Node::Create("Ball", &board);
        node.SetLocalPosition(launch.position);
        auto& body = node.Add<RigidBody>();
        body.velocity = launch.velocity;
        body.Collided.Connect(&body, [&] { ++bounces; });
        node.Add<CircleCollider>().radius = BallRadius;
    }
    Measure(state, bounces, [] { Global<PhysicsWorld>().Step(Time::FixedDelta); });
    FrameLoop::Shutdown();
}

void Box2DWorld(benchmark::State& state) {
    // The solver is tuned for metres and caps the speed at two of them a step.
    static constexpr float Metres = 0.1f;
    const auto inMetres = [](Vec2 units) { return b2Vec2(units.x * Metres, units.y * Metres); };

    struct BounceCounter : b2ContactListener {
        void BeginContact(b2Contact*) override { ++bounces; }
        std::int64_t bounces = 0;
    } counter;
    b2World world({0, 0});
    world.SetContactListener(&counter);

    const auto add = [&](const b2BodyDef& body, const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = 1;
        fixture.restitutionThreshold = 0;
        // Balls pass through each other.
        fixture.filter.groupIndex = body.type == b2_dynamicBody ? -1 : 0;
        world.CreateBody(&body)->CreateFixture(&fixture);
    };
    for (const Box& box : Board()) {
        b2BodyDef body;
        body.position = inMetres(box.centre);
        b2PolygonShape shape;
        shape.SetAsBox(box.size.x * Metres / 2, box.size.y * Metres / 2);
        add(body, shape);
    }
    for (const Launch& launch : Balls(state.range(0))) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.position = inMetres(launch.position);
        body.linearVelocity = inMetres(launch.velocity);
        b2CircleShape shape;
        shape.m_radius = BallRadius * Metres;
        add(body, shape);
    }
    Measure(state, counter.bounces, [&] { world.Step(Time::FixedDelta, 8, 3); });
}

BENCHMARK(Volley)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2DWorld)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Orvane
