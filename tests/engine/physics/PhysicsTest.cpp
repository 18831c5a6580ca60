/*
 * Runs bodies through the physics world and compares what they hit, where and in what order with
 * positions worked out by hand or foretold by a cast. The fixture builds boxes, ramps, trigger
 * items and a walled room, and Body connects handlers that append the names of encountered nodes
 * to a shared list. Tests set up nodes, call Steps to advance the world by fixed steps, and then
 * compare that list; they clear it between phases. One test steps whole frames instead, to check
 * the drawn position.
 */
#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

constexpr float Cell = 16.2f;
constexpr float Radius = 2.4f;
// The room is seven cells wide, 113.4 units, with its centre at the origin.
constexpr float HalfRoom = 3.5f * Cell;

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec2 centre, Vec2 size = {Cell, Cell}, Layer layer = Layer::Block) {
        auto& collider = Node::Create(std::move(name)).Add<BoxCollider>();
        collider.GetNode().SetLocalPosition(centre);
        collider.size = size;
        collider.layer = layer;
        return collider;
    }

    static BoxCollider& Item(std::string name, Vec2 centre) {
        BoxCollider& item = Box(std::move(name), centre, {4, 4}, Layer::Item);
        item.isTrigger = true;
        return item;
    }

    /// Thin walls, which a fast ball would skip if it were only tested where it lands.
    static void Room() {
        for (const float side : {-1.f, 1.f}) {
            // The centre lies half the wall's thickness beyond HalfRoom, which puts the inner face
            // exactly on it. The walls are longer than the room, so the corners are closed.
            Box("side", {side * (HalfRoom + 0.5f), 0}, {1, 3 * HalfRoom}, Layer::Wall);
            Box("end", {0, side * (HalfRoom + 0.5f)}, {3 * HalfRoom, 1}, Layer::Wall);
        }
    }

    static void Row(float y) {
        // Seven touching boxes fill the room from side to side, with seams at odd multiples of
        // half a cell.
        for (int column = -3; column <= 3; ++column) Box("block", {column * Cell, y});
    }

    static Node& Ramp(Vec2 centre) {
        // A right triangle with its square corner at the top right, so the slope faces down and to
        // the left.
        Node& node =
            Template::Parse(R"(<PolygonCollider layer="Block" points="-8.1 8.1, 8.1 8.1, 8.1 -8.1"/>)").Instantiate();
        node.SetLocalPosition(centre);
        return node;
    }

    /// A body without a collider, whose encounters are written to `met`.
    RigidBody& Body(Vec2 position, Vec2 velocity) {
        auto& body = Node::Create("ball").Add<RigidBody>();
        body.SetPosition(position);
        body.velocity = velocity;
        body.Collided.Connect(&body, [this](const Contact& contact) { met.push_back(contact.other.GetNode().Name()); });
        // The prefix tells a trigger that was entered from a solid that was hit.
        body.TriggerEntered.Connect(&body, [this](Collider& other) { met.push_back("in " + other.GetNode().Name()); });
        return body;
    }

    RigidBody& Ball(Vec2 position, Vec2 velocity) {
        RigidBody& body = Body(position, velocity);
        body.GetNode().Add<CircleCollider>().radius = Radius;
        return body;
    }

    static void Steps(int count) {
        while (count-- > 0) Global<PhysicsWorld>().Step(Time::FixedDelta);
    }

    using Names = std::vector<std::string>;
    // Names of what the bodies met, in order; shared by all bodies of a test.
    Names met;
};

TEST_F(PhysicsTest, ABallFirstHitsWhereTheCastSaid) {
    Room();
    Box("a", {-Cell, Cell});
    Box("b", {2 * Cell, 0}).GetNode().SetRotation(30);
    // Mirroring reverses the order in which the ramp's corners run round it.
    Ramp({0, 2 * Cell}).SetScale({-1, 1});
    const Vec2 start{3, -50};
    for (float degrees = 10; degrees < 170; degrees += 0.7f) {
        const Vec2 direction = Vec2{1, 0}.Rotated(degrees);
        // The direction is given at five times unit length; the hit must depend on where it points
        // and not on how long it is.
        const auto foretold = Physics::CircleCast(start, Radius, direction * 5, 10000);
        ASSERT_TRUE(foretold);

        RigidBody& ball = Ball(start, {});
        ball.AddForce(direction * 9000);
        // Runs at the moment of contact, so the ball's position is still where it touched, and its
        // velocity is already the reflected one.
        ball.Collided.Connect(&ball, [&](const Contact& contact) {
            EXPECT_EQ(&contact.other, foretold->collider.Get());
            EXPECT_LT(Distance(ball.Position(), foretold->centroid), 0.01f);
            EXPECT_LT(Distance(contact.point, foretold->point), 0.01f);
            EXPECT_LT(Distance(ball.velocity, Reflect(direction, foretold->normal) * 180), 0.5f);
            // Ends the ball after its first hit. Without this it would bounce on and add more
            // names to the list.
            ball.GetNode().Destroy();
        });
        met.clear();
        Steps(50);
        ASSERT_EQ(met.size(), 1u) << degrees;
    }
}

TEST_F(PhysicsTest, ASeamIsOneFlatWallAndOneHit) {
    // The blocks' lower faces lie at y = 0, and columns 0 and 1 meet at x = Cell / 2.
    Row(Cell / 2);
    for (const bool square : {false, true}) {
        for (const float offSeam : {-0.01f, 0.f, 0.0001f, 1.f}) {
            for (float degrees = 10; degrees <= 170; degrees += 5) {
                const Vec2 velocity = Vec2{200, 0}.Rotated(degrees);
                // Starts the ball 0.05 seconds of flight before the point where a circle touches
                // the faces beside the seam, so it arrives there whatever its angle.
                RigidBody& ball = Body(Vec2{Cell / 2 + offSeam, -Radius} - velocity * 0.05f, velocity);
                if (square) {
                    ball.GetNode().Add<BoxCollider>().size = {2 * Radius, 2 * Radius};
                } else {
                    ball.GetNode().Add<CircleCollider>().radius = Radius;
                }
                met.clear();
                Steps(6);
                ASSERT_EQ(met.size(), 1u);
                // A flat ceiling turns an angle of d into -d. Catching on a block's corner at the
                // seam would give another angle.
                ASSERT_NEAR(ball.velocity.Angle(), -degrees, 0.2f);
                ball.GetNode().Destroy();
            }
        }
    }
}

TEST_F(PhysicsTest, NoBallOfAnyShapeTunnelsSinksOrSticks) {
    Room();
    const std::array blocks{&Box("a", {0, 0}), &Box("b", {Cell, 0}), &Box("c", {-3 * Cell, Cell}),
                            &Box("d", {0, 2 * Cell})};
    blocks[3]->GetNode().SetRotation(45);
    Ramp({3 * Cell, 2 * Cell});
    Ramp({-Cell, 0});

    RandomSource random(7);
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 60; ++i) {
        // The first thirty fly at 200 and the rest at 2000, which takes a fast ball further than a
        // block's width in one step.
        RigidBody& ball =
            Body({random.Range(-50.f, 50.f), -40}, Vec2{i < 30 ? 200.f : 2000.f, 0}.Rotated(random.Range(0.f, 360.f)));
        Node& node = ball.GetNode();
        // Circles, boxes and triangles take turns, and the circles alone have their rotation
        // frozen.
        if (i % 3 == 0) node.Add<CircleCollider>().radius = Radius;
        if (i % 3 == 1) node.Add<BoxCollider>().size = {4, 4};
        if (i % 3 == 2) node.Add<PolygonCollider>().points = ConvexOutline({{-2.7f, -2}, {2.7f, -2}, {0, 2.7f}});
        ball.SetFreezeRotation(i % 3 == 0);
        balls.push_back(&ball);
    }
    std::vector<int> stillFor(balls.size());
    std::vector<Vec2> before(balls.size());
    for (int step = 0; step < 600; ++step) {
        Steps(1);
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const Vec2 position = balls[i]->Position();
            // The triangle's slanted sides pass about 1.35 from its origin, closer than the sides
            // of the box (2) or the circle (2.4). An origin nearer to the wall than 1.3 would mean
            // that a shape has sunk in.
            ASSERT_LT(std::max(std::abs(position.x), std::abs(position.y)), HalfRoom - 1.3f) << i;
            // Bounces must neither add nor take speed: a thousandth is all the drift allowed over
            // 600 steps.
            ASSERT_NEAR(balls[i]->velocity.Length() / (i < 30 ? 200 : 2000), 1, 1e-3) << i;
            const Shape shape = balls[i]->GetNode().Get<Collider>().WorldShape();
            for (const Collider* block : blocks) ASSERT_GT(shape.SeparationFrom(block->WorldShape()).gap, -0.02f) << i;
            // The exchange stores the new position and hands back the old one, so the distance is
            // this step's movement. Less than 0.1 counts as standing still, and 25 such steps in a
            // row count as stuck.
            stillFor[i] = Distance(std::exchange(before[i], position), position) < 0.1f ? stillFor[i] + 1 : 0;
            ASSERT_LT(stillFor[i], 25) << i;
        }
    }
    EXPECT_EQ(balls[0]->GetNode().Rotation(), 0);
    EXPECT_NE(balls[1]->GetNode().Rotation(), 0);
}

TEST_F(PhysicsTest, ABallGetsOutOfBlocksThatLandOnIt) {
    Room();
    RandomSource random(3);
    std::vector<RigidBody*> balls;
    balls.reserve(200);
    for (int i = 0; i < 200; ++i)
        balls.push_back(&Ball({random.Range(-54.f, 54.f), random.Range(-11.f, 11.f)},
                              Vec2{200, 0}.Rotated(random.Range(20.f, 160.f))));
    // The row comes after the balls and covers y from -8.1 to 8.1, so balls that start there are
    // suddenly inside it.
    Row(0);
    Steps(40);
    for (const RigidBody* ball : balls) {
        // A ball that is out touches the row at 8.1 + 2.4 = 10.5 at the nearest.
        EXPECT_GT(std::abs(ball->Position().y), Cell / 2 + Radius - 0.01f);
        EXPECT_LT(std::abs(ball->Position().x), HalfRoom);
    }
}

TEST_F(PhysicsTest, ASqueezedBallSlidesOutAndHitsEachSideOnce) {
    Box("wall", {Cell / 2 + 2, 0}, {Cell, Cell}, Layer::Wall);
    BoxCollider& block = Box("block", {-40, 0});
    RigidBody& ball = Ball({0, 0}, {});
    Steps(1);
    // The block's right face is now at -2 and the wall's left face at 2. The gap of 4 is narrower
    // than the ball's 4.8, so it overlaps both.
    block.GetNode().SetLocalPosition({-Cell / 2 - 2, 0});
    ball.velocity = {199, -20};
    Steps(10);
    EXPECT_EQ(met, (Names{"wall", "block"}));
    // The downward speed of 20 would carry it only about 4 units in these ten steps. Passing -30
    // takes the sideways speed turned along the gap.
    EXPECT_LT(ball.Position().y, -30);
}

TEST_F(PhysicsTest, TriggersAreEnteredOnceInTheOrderOfThePath) {
    Box("block", {0, 40});
    Item("far", {0, 20});
    Item("behind the block", {0, 60});
    BoxCollider& near = Item("near", {0, 8});
    // Fast enough for 50 units in one step. The ball meets the block after 29.5, turns back with
    // 20.5 left and stops at y = 9, where it still overlaps the near item.
    RigidBody& ball = Ball({0, 0}, {0, 2500});
    Steps(1);
    // The way back enters both items again, and the item behind the block is not reported.
    EXPECT_EQ(met, (Names{"in near", "in far", "block", "in far", "in near"}));

    met.clear();
    ball.velocity = {};
    // Resting inside a trigger is not a new entry.
    Steps(3);
    EXPECT_EQ(met, Names{});
    // Back from the pool, it is another item.
    near.SetNodeActive(false);
    near.SetNodeActive(true);
    Steps(3);
    EXPECT_EQ(met, Names{"in near"});
}

TEST_F(PhysicsTest, HandlersMaySteerTheBallAndSwitchThingsOff) {
    Item("turn", {0, 10});
    BoxCollider& block = Box("block", {30, 5});
    RigidBody& first = Ball({0, 0}, {0, 2000});
    RigidBody& second = Ball({0, 0}, {0, 2000});
    // Both balls touch the trigger at y = 5.6 and spend the rest of their 40 units, 34.4, going
    // right.
    for (RigidBody* ball : {&first, &second})
        ball->TriggerEntered.Connect(ball, [ball] { ball->velocity = {2000, 0}; });
    first.Collided.Connect(&first, [&] {
        // Switching off the block clears the way for the second ball, which moves later in the
        // same step. Switching off the ball itself ends its own move where it hit.
        block.SetNodeActive(false);
        first.SetNodeActive(false);
    });
    Steps(1);
    EXPECT_EQ(met, (Names{"in turn", "block", "in turn"}));
    EXPECT_NEAR(first.Position().x, 30 - Cell / 2 - Radius, 1e-3);
    EXPECT_NEAR(second.Position().x, 40 - (8 - Radius), 1e-3);
}

TEST_F(PhysicsTest, ATriggerOnABodyReportsWhatItsMaskLetsItPassThrough) {
    Box("block", {0, 20});
    Box("wall", {0, 60}, {Cell, Cell}, Layer::Wall);
    RigidBody& ball = Body({0, 0}, {0, 200});
    // The solid circle heeds walls alone, so it passes through the block. The trigger circle
    // beside it has no such mask and reports both.
    Template::Parse(
        R"(<Node><CircleCollider radius="3" mask="Wall"/><CircleCollider radius="3" isTrigger="true"/></Node>)")
        .Instantiate(&ball.GetNode());
    Steps(15);
    // Both circles reach the wall together, and the trigger's report comes first.
    EXPECT_EQ(met, (Names{"in block", "in wall", "wall"}));
}

TEST_F(PhysicsTest, AKinematicMoveTakesOneStepAndIgnoresWalls) {
    Box("block", {0, 20});
    RigidBody& ball = Ball({0, 0}, {});
    // This merely asks for the move: the position changes in the next step, and the block on the
    // way is neither hit nor reported.
    ball.MovePosition({0, 40});
    EXPECT_EQ(ball.Position(), Vec2{});
    Steps(1);
    EXPECT_EQ(ball.Position(), (Vec2{0, 40}));
    EXPECT_EQ(met, Names{});
}

TEST_F(PhysicsTest, FlightIsDrawnEvenlyBetweenSteps) {
    RigidBody& ball = Ball({0, 0}, {60, 0});
    // Where the ball appears on screen: its position plus the offset that evens out steps and
    // frames.
    const auto drawn = [&] { return (ball.Position() + ball.GetNode().DrawOffset()).x; };
    StepFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawn();
        StepFrames();
        // 60 units a second over 60 frames makes one unit a frame, although steps and frames do
        // not coincide.
        EXPECT_NEAR(drawn() - before, 1, 1e-3);
    }
    const TimeStop paused;
    // A position that is set outright shows at once, even while time stands, and is not blended
    // with the old one.
    ball.SetPosition({100, 0});
    StepFrames();
    EXPECT_EQ(drawn(), 100);
}

TEST_F(PhysicsTest, QueriesSeeTheNodesAsTheyAreNow) {
    BoxCollider& block = Box("block", {0, 20});
    BoxCollider& wall = Box("wall", {0, 60}, {40, 10}, Layer::Wall);
    BoxCollider& item = Item("item", {0, 5});
    // The trigger item at y = 5 lies nearer than the block, but casts pass through it.
    const auto toBlock = Physics::CircleCast({}, 1, {0, 1}, 100);
    const auto toWall = Physics::CircleCast({}, 1, {0, 1}, 100, {Layer::Wall});
    if (!toBlock || !toWall) FAIL() << "a cast missed";
    EXPECT_EQ(toBlock->collider.Get(), &block);
    EXPECT_EQ(toWall->collider.Get(), &wall);
    // Without a direction there is nothing to hit.
    EXPECT_FALSE(Physics::CircleCast({}, 1, {}, 100));

    // No step runs between these changes and the queries below, which must see them all the same.
    block.GetNode().SetLocalPosition({30, 20});
    wall.GetNode().SetScale(2);
    const auto moved = Physics::BoxCast({}, {8, 2}, 90, {0, 1}, 100);
    if (!moved) FAIL() << "the box cast missed";
    // Doubling the scale puts the wall's lower face at 60 - 10 = 50. The box, turned by 90
    // degrees, reaches 4 up from its centre, which leaves 46.
    EXPECT_NEAR(moved->distance, 46, 1e-3);
    // Unlike the casts, overlap queries do find triggers.
    EXPECT_EQ(Physics::OverlapPoint({1, 6}), std::vector<Handle<Collider>>{item});
    EXPECT_TRUE(Physics::OverlapPoint({0, 20}).empty());

    // The corner at 1 1 makes a dent, and an outline that is not convex is refused.
    EXPECT_THROW(Template::Parse(R"(<PolygonCollider points="0 0, 4 0, 1 1, 0 4"/>)").Instantiate(), AssetError);
}

}  // namespace
}  // namespace Orvane
