/*
 * Checks the geometry beneath the physics: sweeping one shape towards another, the contact that
 * results, and the test for convex outlines. The sweeps compare distance, normal and contact point
 * with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/physics/Shape.h"

namespace Orvane {
namespace {

constexpr float Diagonal = 0.70710678f;
const Shape Block = Shape::Box({0, 0}, {10, 10});

TEST(Shape, SweepsFindTheFirstTouch) {
    // Given clockwise, as a mirrored block's corners are.
    const Shape ramp = Shape::Polygon(std::array<Vec2, 3>{{{-5, 5}, {5, 5}, {5, -5}}});
    const Shape disc = Shape::Circle({0, 0}, 3);
    // Each mover goes straight up. For the circle on a corner, the corner is 3 to the side of the
    // centre, so with radius 5 they touch when the centre is 4 below it: from -20 to -9 is 11,
    // with normal (3, -4) / 5.
    const struct {
        const char* name;
        Shape mover, obstacle;
        float distance;
        Vec2 normal, point;
    } cases[] = {
        {"circle on a side", Shape::Circle({1, -20}, 2), Block, 13, {0, -1}, {1, -5}},
        {"circle on a corner", Shape::Circle({8, -20}, 5), Block, 11, {0.6f, -0.8f}, {5, -5}},
        {"circle on a slope",
         Shape::Circle({0, -20}, 1),
         ramp,
         20 - 2 * Diagonal,
         {-Diagonal, -Diagonal},
         {Diagonal, -Diagonal}},
        {"circle on a circle", Shape::Circle({-3, -20}, 2), disc, 16, {-0.6f, -0.8f}, {-1.8f, -2.4f}},
        {"box flat on a side", Shape::Box({6, -20}, {4, 4}), Block, 13, {0, -1}, {4.5f, -5}},
        {"box with its tip", Shape::Box({2, -20}, {2, 2}, 45), Block, 15 - 2 * Diagonal, {0, -1}, {2, -5}},
        {"box on a circle", Shape::Box({1, -20}, {4, 4}), disc, 15, {0, -1}, {0, -3}},
    };
    for (auto [name, mover, obstacle, distance, normal, point] : cases) {
        SCOPED_TRACE(name);
        // Stopping 0.01 short must not count as a touch, nor must moving away or passing by.
        EXPECT_FALSE(mover.Sweep({0, 1}, distance - 0.01f, obstacle));
        EXPECT_FALSE(mover.Sweep({0, -1}, 100, obstacle));
        EXPECT_FALSE(mover.Sweep(Vec2{0.8f, 0.6f}, 100, obstacle));
        const auto impact = mover.Sweep({0, 1}, 100, obstacle);
        if (!impact) FAIL() << "no impact";
        EXPECT_NEAR(impact->distance, distance, 1e-4);
        EXPECT_LT((impact->normal - normal).Length(), 1e-4);
        // The contact point is asked of touching shapes, so the mover goes there first.
        mover.Translate({0, impact->distance});
        EXPECT_LT((mover.ContactPoint(obstacle, impact->normal) - point).Length(), 1e-3);
    }
}

TEST(Shape, AnOverlappingShapeMayLeaveOrSlideButNotSink) {
    // Both movers reach up to y = -4, one unit into the block, whose lower face is at -5.
    for (const Shape& mover : {Shape::Circle({0, -6}, 2), Shape::Box({0, -6}, {4, 4})}) {
        EXPECT_FALSE(mover.Sweep({0, -1}, 100, Block));
        EXPECT_FALSE(mover.Sweep({1, 0}, 100, Block));
        // Going deeper is stopped at distance 0, with the normal pointing back out.
        const auto impact = mover.Sweep({0.6f, 0.8f}, 100, Block);
        if (!impact) FAIL() << "no impact";
        EXPECT_EQ(impact->distance, 0);
        EXPECT_FLOAT_EQ(impact->normal.y, -1);
    }
}

TEST(Shape, TellsConvexOutlinesFromOthers) {
    EXPECT_TRUE(Shape::IsConvex(std::vector<Vec2>{{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
    EXPECT_FALSE(Shape::IsConvex(std::vector<Vec2>{{0, 0}, {4, 0}, {1, 1}, {0, 4}}));
    // Points on one line enclose no area.
    EXPECT_FALSE(Shape::IsConvex(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace Orvane
