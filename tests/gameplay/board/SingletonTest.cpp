/*
 * Checks which component Inst() answers with when one is inactive, destroyed or absent, and what
 * becomes of a second instance. The two types differ in their creation step, and that decides
 * whether a duplicate survives.
 */
#include <gtest/gtest.h>

#include "gameplay/board/Singleton.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

/// Like the game manager: each scene brings its own.
class PerScene : public Singleton<PerScene> {
protected:
    // With nothing done here, a second PerScene may live beside the first.
    void OnCreate() override {}
};

/// Keeps the base's creation step.
class Kept : public Singleton<Kept> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheInstanceIsTheActiveOneOfTheSceneElseANewOneNamedAfterItsType) {
    Node& idle = Node::Create("idle");
    // The only instance when Inst() is first called, but inactive, so it is passed over.
    PerScene& switchedOff = idle.Add<PerScene>();
    idle.SetActive(false);
    PerScene& made = PerScene::Inst();
    EXPECT_NE(&made, &switchedOff);
    EXPECT_EQ(made.GetNode().Name(), "PerScene");
    EXPECT_EQ(&PerScene::Inst(), &made) << "kept while it lives";

    idle.SetActive(true);
    made.GetNode().Destroy();
    StepFrames(1);
    EXPECT_EQ(&PerScene::Inst(), &switchedOff) << "a destroyed one counts as absent";
}

TEST_F(SingletonTest, ASecondInstanceOfAKeptOneDestroysItsOwnNode) {
    Kept& first = Node::Create("first").Add<Kept>();
    Node& second = Node::Create("second");
    second.Add<Kept>();
    StepFrames(1);
    EXPECT_EQ(&Kept::Inst(), &first);
    EXPECT_EQ(Scenes::Find("second"), nullptr);
}

}  // namespace
}  // namespace Orvane
