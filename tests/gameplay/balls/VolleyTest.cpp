/*
 * Plays turns on a real board and checks how a volley is aimed, flown, brought home and counted.
 * The fixture turns world points into pointer events, steps frames between them, and reads the
 * direction back from the run that the game saves when it fires. Other tests shoot at a given
 * angle and compare what the physics reports, or where the balls stand, with the preview and the
 * rules of a turn. Each test starts its own run before it touches the board, since balls, blocks
 * and the pending shot belong to the run in play.
 */
#include <set>
#include <span>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "gameplay/balls/Aiming.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/balls/DestroyBall.h"
#include "gameplay/elements/Block.h"
#include "services/items/ItemController.h"
#include "support/gameplay/BoardTest.h"

namespace Orvane {
namespace {

using Define::NormalBlock;

class VolleyTest : public BoardTest {
protected:
    static BallManager& Balls() { return GM::Inst().Balls(); }

    static void Start(int balls) {
        StartRun({.Line = 5, .BallCount = balls, .SaveDatas = {At(NormalBlock::Block, {1, 1}, 900)}});
    }

    /// Presses at the first point of the board, rests at each for its time, and lets go at the last.
    static void Gesture(const std::vector<std::pair<Vec2, float>>& stops,
                        Input::PointerDevice device = Input::PointerDevice::Touch) {
        Input::FeedPress(Camera::WorldToScreen(stops.front().first), device);
        StepFrames(2);
        // The loop moves to the first stop as well, where the pointer already is, so a gesture
        // with a single stop is a press, a rest and a release in one place.
        for (const auto& [point, seconds] : stops) {
            Input::FeedMove(Camera::WorldToScreen(point));
            StepSeconds(seconds);
        }
        Input::FeedRelease(Camera::WorldToScreen(stops.back().first));
        StepFrames(2);
    }

    /// The degrees of the shot in flight, or nothing; then ends the turn.
    static std::optional<int> FiredAngle() {
        if (!GM::Inst().IsFiring()) return std::nullopt;
        // The direction comes from the saved run, and has to be parsed before Start puts a new run
        // in its place. Starting anew also spares the caller the wait for the balls.
        const SaveData run = SaveData::Parse(Managers::Data().LegacySaveData);
        Start(1);
        // Rounding to whole degrees lets the tests compare with plain integers.
        return std::lround(Vec2{run.ShootAngleX, run.ShootAngleY}.Angle());
    }
};

TEST_F(VolleyTest, PointingFiresWhereTheFingerRestedOrWhereTheMouseLetGoAndNeverFlatterThanTheLimit) {
    Start(1);
    const Vec2 origin = Balls().Aim().Origin();
    // From the launcher these two points lie at 90 and at 45 degrees.
    const Vec2 up = origin + Vec2{0, 40}, right = origin + Vec2{40, 40};
    // A tenth of a second at the second point is too short to count as a rest for a finger, so the
    // shot keeps the 90 degrees of the first. The next gesture stays there for 0.6 seconds and
    // takes the 45.
    Gesture({{up, 1}, {right, 0.1f}});
    EXPECT_EQ(FiredAngle(), 90) << "a slip as the finger lifts";
    Gesture({{up, 1}, {right, 0.6f}});
    EXPECT_EQ(FiredAngle(), 45);
    Gesture({{up, 1}, {right, 0.1f}}, Input::PointerDevice::Mouse);
    EXPECT_EQ(FiredAngle(), 45) << "a mouse lets go where the line points";
    // The point lies left of the launcher and a little below it. The aim is lifted to the lowest
    // elevation, 8 degrees, on that side: 180 - 8 = 172.
    Gesture({{origin + Vec2{-30, -1}, 0.1f}});
    EXPECT_EQ(FiredAngle(), 172);
    Gesture({{up, 0.1f}, {{0, -85}, 0.1f}});
    EXPECT_EQ(FiredAngle(), std::nullopt) << "let go below the ground";
}

TEST_F(VolleyTest, AShotBelowTheFlattestLeavesAtExactlyThatElevationOnThePointersSide) {
    // The flattest shot is the vector (1, tan 8°), about (1, 0.14), or its mirror image. It is
    // slightly longer than a unit, while a steeper aim such as (3, 4) comes back as the unit (0.6,
    // 0.8). An aim straight down has no side of its own and goes right.
    const float lowest = std::tan(8 * DegreesToRadians);
    const struct {
        Vec2 aimed, shot;
    } cases[] = {{{-30, -1}, {-1, lowest}}, {{0, -5}, {1, lowest}}, {{40, 0}, {1, lowest}}, {{3, 4}, {0.6f, 0.8f}}};
    for (const auto& [aimed, shot] : cases) {
        const Vec2 clamped = Aiming::ClampElevation(aimed);
        EXPECT_NEAR(clamped.x, shot.x, 1e-6f) << aimed.x << ", " << aimed.y;
        EXPECT_NEAR(clamped.y, shot.y, 1e-6f) << aimed.x << ", " << aimed.y;
    }
    Start(1);
    Gesture({{Balls().Aim().Origin() + Vec2{-30, -1}, 0.1f}});
    const SaveData run = SaveData::Parse(Managers::Data().LegacySaveData);
    EXPECT_NEAR(run.ShootAngleX, -1, 1e-6f) << "the pending shot is saved as aimed, not made a unit again";
    EXPECT_NEAR(run.ShootAngleY, lowest, 1e-6f);
}

TEST_F(VolleyTest, TheSlingshotFiresAgainstThePullAndATapDoesNothing) {
    Start(1);
    Balls().SetLaunchType(Define::LaunchType::Slingshot);
    Gesture({{{30, 30}, 0.1f}});
    EXPECT_EQ(FiredAngle(), std::nullopt);
    // The pull runs from (0, 0) to (20, -20), down and to the right, so the shot leaves along
    // (-20, 20), which is 135 degrees. In the gesture before, press and release share one point,
    // and there is no pull to fire against.
    Gesture({{{0, 0}, 0.1f}, {{20, -20}, 0.1f}});
    EXPECT_EQ(FiredAngle(), 135);
}

TEST_F(VolleyTest, TheCancelBandIsSolidAndMarkedForTheTouchStyleAndHalfSeenForTheSlingshot) {
    Start(1);
    // The first child of the area is the band itself, and the band's own children are its marks.
    const Node& band = Scenes::Find("cancelArea")->Child(0);
    const struct {
        Define::LaunchType type;
        float alpha;
        bool marked;
    } cases[] = {{Define::LaunchType::Slingshot, 0.5f, false}, {Define::LaunchType::Touch, 1, true}};
    for (const auto& [type, alpha, marked] : cases) {
        Balls().SetLaunchType(type);
        EXPECT_EQ(band.Get<Image>().color.a, alpha);
        EXPECT_EQ(band.Child(0).IsActive(), marked);
    }
}

TEST_F(VolleyTest, TheBallCountStaysClearOfTheCancelBandsMarksWithTheLauncherAtEitherWall) {
    // Measures the letters as drawn, in world space, and not the rectangle of their node, which
    // need not match them.
    const auto letters = [](const Node& node) { return node.WorldTransform().Bounds(node.Get<Text>().TextBounds()); };
    for (const float wall : {-60.f, 60.f}) {
        for (const int balls : {6, 99}) {
            StartRun({.Line = 5,
                      .BallCount = balls,
                      .FirstBallPosX = wall,
                      .SaveDatas = {At(NormalBlock::Block, {3, 1}, 900)}});
            const Node& count = *Scenes::Find("txtBallCount");
            // The launcher may stand beyond 55 units from the middle, but the label stops there.
            EXPECT_NEAR(count.Parent()->WorldPosition().x, std::clamp(Balls().FirstBallPos().x, -55.f, 55.f), 0.01f);
            // Aiming is what brings up the band. The press is 40 units above the launcher and half
            // the way back to the middle: for the wall at -60 it is 30 units to the right.
            Input::FeedPress(Camera::WorldToScreen(Balls().Aim().Origin() + Vec2{-wall / 2, 40}));
            StepFrames(2);
            const Node& band = Scenes::Find("cancelArea")->Child(0);
            ASSERT_TRUE(band.IsActiveInHierarchy());
            // Counting the marks that were compared keeps the test from passing on a band that
            // shows none.
            int shown = 0;
            for (int i = 0; i < band.ChildCount(); ++i) {
                const Node& mark = band.Child(i);
                if (!mark.IsActiveInHierarchy()) continue;
                ++shown;
                EXPECT_TRUE(letters(count).Intersection(mark.WorldRect()).IsEmpty())
                    << "x" << balls << " at " << wall << " lies on mark " << i;
            }
            EXPECT_GT(shown, 0) << "the band still says what it is for";
            // Letting go below the ground fires nothing, so the next round starts from a board at
            // rest.
            Input::FeedRelease(Camera::WorldToScreen({0, -100}));
            StepFrames(2);
        }
    }
}

TEST_F(VolleyTest, ThePreviewEndsWhereABallOfEachShapeFirstBounces) {
    for (const int look : {BallLook::Default, BallLook::Dice, BallLook::Triangle}) {
        Managers::Data().BallId = look;
        Start(1);
        // The preview has to be taken before the shot, while the ball still lies at the launcher.
        const Vec2 foretold = Balls().Aim().Preview(Vec2{1, 0}.Rotated(104));
        std::optional<Vec2> bounce;
        RigidBody& body = Balls().LBall()[0]->RB();
        // Once set, the value is kept by value_or, so later contacts do not replace the first. The
        // connection ends with each round, before the next Start.
        const ScopedConnection watch =
            body.Collided.Connect([&](const Contact&) { bounce = bounce.value_or(body.Position()); });
        Shoot(104);
        ASSERT_TRUE(AwaitTurn());
        if (!bounce) FAIL() << look << " never bounced";
        EXPECT_LT(Distance(*bounce, foretold), 0.05f) << look;
    }
}

TEST_F(VolleyTest, TheGoldenAimForetellsEachBounceAndEndsAtTheFloorOrItsLastSegment) {
    for (const float degrees : {104.f, 60.f, 20.f, 80.f}) {
        Start(1);
        // Has to be switched on before the preview, which fills the golden line's points.
        Managers::Data().IsGoldenAim = true;
        Balls().Aim().Preview(Vec2{1, 0}.Rotated(degrees));
        const std::vector<Vec2> path = Scenes::Find("goldenLine")->Get<LineRenderer>().points;
        ASSERT_GE(path.size(), 2u) << degrees;
        EXPECT_LE(path.size() - 1, 3u) << degrees << " more segments than the table allows";
        // A ball on the floor has its centre at the height of the launch origin, so that height
        // stands for the floor here.
        const auto floored = [](Vec2 point) { return std::abs(point.y - Balls().Aim().Origin().y) < 0.05f; };
        // Four points make the three segments allowed. A shorter path may end only at the floor.
        EXPECT_TRUE(floored(path.back()) || path.size() == 4) << degrees << " the path stops short of the floor";
        for (std::size_t i = 1; i + 1 < path.size(); ++i)
            EXPECT_FALSE(floored(path[i])) << degrees << " the path goes on past the floor";
        std::vector<Vec2> bounces;
        RigidBody& body = Balls().LBall()[0]->RB();
        const ScopedConnection watch =
            body.Collided.Connect([&](const Contact&) { bounces.push_back(body.Position()); });
        Shoot(degrees);
        ASSERT_TRUE(AwaitTurn());
        ASSERT_GE(bounces.size(), path.size() - 1) << degrees;
        // The first point of the path is the launcher and not a bounce, so point i is compared
        // with bounce i - 1.
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_LT(Distance(bounces[i - 1], path[i]), 0.05f) << degrees << " bounce " << i;
    }
}

TEST_F(VolleyTest, AVolleyThatLaunchesNoBallStillEnds) {
    Start(3);
    Shoot(60);
    // The recall follows the shot at once, before the volley has run its course. The turn still
    // has to end and bring the next line.
    GM::Inst().RetrieveBall();
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(GM::Inst().Line(), 6);

    // The prison holds both balls of the run, which leaves none to launch.
    StartRun({.Line = 5, .BallCount = 2, .SaveDatas = {At(Define::SpecialBlock::Prison, {1, 1}, 900, 2)}});
    ASSERT_TRUE(PlayTurn(60));
    EXPECT_EQ(GM::Inst().Line(), 6);
}

TEST_F(VolleyTest, ABallThatFliesLevelIsBroughtDown) {
    Start(1);
    Shoot(90);
    StepSeconds(0.3f);
    // With no vertical speed the ball could go from wall to wall for good. The turn ends only if
    // the game itself bends such a flight.
    Balls().LBall()[0]->RB().velocity = {140, 0};
    EXPECT_TRUE(AwaitTurn());
}

TEST_F(VolleyTest, CollectedBallsJoinAtTheEndOfTheTurnWhereTheFirstOneLanded) {
    StartRun({.Line = 5,
              .BallCount = 3,
              .FirstBallPosX = 16.2f,
              .SaveDatas = {At(NormalBlock::Block, {4, 1}, 900), At(Define::HelpBlock::PlusBall, {4, 4})}});
    const Block* block = GM::Inst().Grid().All<Block>()[0];
    ASSERT_TRUE(PlayTurn(89));
    // Three balls strike the block once each: 900 - 3 = 897. The ball collected on the way takes
    // no part in this volley and is counted only after it.
    EXPECT_EQ(block->HP(), 897);
    EXPECT_EQ(Balls().BallCount(), 4);
    EXPECT_NEAR(Balls().FirstBallPos().x, 20, 0.3f);

    const Node& plus = *Scenes::Find("plusLabel");
    ASSERT_TRUE(plus.IsActive()) << "the \"+1\" is still up as the next turn begins";
    Shoot(89);
    GM::Inst().RetrieveBall();
    EXPECT_FALSE(plus.IsActive()) << "a recall ends it";
}

TEST_F(VolleyTest, ABallWalksBackFiveUnitsForEveryFifteenMilliseconds) {
    Start(1);
    Ball& ball = *Balls().LBall()[0];
    const Vec2 home = Balls().FirstBallPos();
    ball.RB().SetPosition(home + Vec2{0, 100});
    ball.Move(home, false);
    const double start = Time::Scaled();
    ASSERT_TRUE(StepUntil([&] { return !ball.GetNode().IsActive(); }, 1));
    // Five units in 0.015 seconds make about 333 units a second, so 100 units take 0.3 seconds.
    // The ball's node is switched off on arrival, which is what the wait above looks for.
    EXPECT_NEAR(Time::Scaled() - start, 100 / (5 / 0.015), 0.04);
}

TEST_F(VolleyTest, BallsThatAPrisonDroppedWalkHomeAtTheEndOfTheTurn) {
    StartRun({.Line = 5,
              .BallCount = 3,
              .SaveDatas = {At(Define::SpecialBlock::Prison, {5, 5}, 1, 1), At(NormalBlock::Block, {0, 1}, 900)}});
    Shoot(60);
    // Firing ends before the turn does. Between the two, the dropped balls can still be seen away
    // from home.
    ASSERT_TRUE(StepUntil([] { return !GM::Inst().IsFiring(); }, 20));
    const Vec2 home = Balls().FirstBallPos();
    const auto away = [&] {
        return std::ranges::count_if(Balls().LBall(), [&](const Ball* ball) {
            return ball->GetNode().IsActive() && Distance(ball->RB().Position(), home) > 1;
        });
    };
    EXPECT_GT(away(), 0) << "still where they dropped";
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(away(), 0);
    // At rest a single ball stands for the whole volley.
    EXPECT_EQ(std::ranges::count_if(Balls().LBall(), [](const Ball* ball) { return ball->GetNode().IsActive(); }), 1);
}

TEST_F(VolleyTest, APrisonLeavesTheFirstAndLastBallOfItsReleaseInSightAndEveryBallCounts) {
    // Six of eight held; the first ball up is caught by the prison it breaks, and the seven drop together.
    StartRun({.Line = 5,
              .BallCount = 8,
              .SaveDatas = {At(Define::SpecialBlock::Prison, {3, 5}, 1, 6), At(NormalBlock::Block, {0, 1}, 900)}});
    const std::vector<Ball*> balls(Balls().LBall().begin(), Balls().LBall().end());
    // Ball 0 is the one that gets caught and balls 1 to 6 are the held ones. Ball 7 flies free and
    // is left out.
    const std::span dropped = std::span(balls).first(7);
    const float ground = balls[0]->RB().Position().y;
    // Before the release the balls also lie at ground height, so being down is not enough. The
    // wait ends once all seven have been seen above the ground and none is there any longer. Only
    // then is the list of visible balls filled, so it is filled once.
    std::set<const Ball*> fell;
    std::vector<Ball*> resting;
    Shoot(90);
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const Ball* ball : dropped)
                if (ball->RB().Position().y > ground + 1) fell.insert(ball);
            if (fell.size() < dropped.size() ||
                std::ranges::any_of(dropped, [&](const Ball* ball) { return ball->RB().Position().y > ground + 1; }))
                return false;
            std::ranges::copy_if(dropped, std::back_inserter(resting),
                                 [](const Ball* ball) { return ball->GetNode().IsActive(); });
            return true;
        },
        10));
    EXPECT_TRUE(GM::Inst().IsFiring()) << "the volley is still under way";
    EXPECT_EQ(resting, (std::vector{balls[0], balls[6]}));

    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(Balls().BallCount(), 8);
    EXPECT_EQ(Balls().CountText().GetText(), "x8");
    EXPECT_EQ(std::ranges::count_if(balls, [](const Ball* ball) { return ball->GetNode().IsActive(); }), 1);
    // A further turn shows that the hidden balls still belong to the volley and that their number
    // does not keep it from ending.
    ASSERT_TRUE(PlayTurn(60));
    EXPECT_EQ(GM::Inst().Line(), 7) << "all eight fly and come back";
}

TEST_F(VolleyTest, TheInvincibleBallDestroysItsPathAndMovesNoRow) {
    StartRun({.Line = 15,
              .BallCount = 3,
              .SaveDatas = {At(NormalBlock::Block, {3, 1}, 900), At(Define::SpecialBlock::Shield, {3, 4}, 900),
                            At(NormalBlock::Block, {0, 1}, 900)}});
    const int item = Define::ItemIdOf(Define::ActionItem::InvincibleBall);
    ItemModelFactory::CreateOrGet(item)->ItemValue.SetValue(2);
    GM::Inst().SetInvincibleBall(true);
    ASSERT_TRUE(PlayTurn(90));
    // The block and the shield in column 3 are gone, and the block in column 0, off the path, is
    // left. The line stays at 15, and one of the two items has been spent.
    EXPECT_EQ(GM::Inst().Grid().lElement().size(), 1u);
    EXPECT_EQ(GM::Inst().Line(), 15);
    EXPECT_EQ(ItemController::Amount(item), 1);
}

TEST_F(VolleyTest, TheInvincibleBallsAuraDiesAwayWhereItWasPutBy) {
    Start(1);
    GM& gm = GM::Inst();
    const Node& ball = gm.InvincibleBall().GetNode();
    const Node& aura = *Scenes::Find("aura");
    gm.SetInvincibleBall(true);
    EXPECT_TRUE(aura.IsActiveInHierarchy() && aura.IsWithin(ball));
    gm.SetInvincibleBall(false);
    EXPECT_FALSE(ball.IsActive());
    StepSeconds(0.4f);
    // The ball's node is off by now, so the aura can be active in the hierarchy only when it no
    // longer hangs under the ball. It fades by itself, between 0.4 and 0.6 seconds after the ball
    // was put by.
    EXPECT_TRUE(aura.IsActiveInHierarchy());
    StepSeconds(0.2f);
    EXPECT_FALSE(aura.IsActiveInHierarchy());
    // Taking the ball up again has to bring the same aura back under it and to its place.
    gm.SetInvincibleBall(true);
    EXPECT_TRUE(aura.IsActiveInHierarchy() && aura.IsWithin(ball));
    EXPECT_EQ(aura.WorldPosition(), ball.WorldPosition());
}

}  // namespace
}  // namespace Orvane
