/*
 * Builds a small object pool from markup and checks how it lends nodes and takes them back. A
 * spawn hands a node out, and switching it off or letting its effect run out makes it available
 * again. Most tests tell whether a node came home by comparing the pointers that later spawns
 * return.
 */
#include "engine/render/ParticleSystem.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/pools/ObjectPooler.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

class ObjectPoolerTest : public EngineTest {
protected:
    void SetUp() override {
        // The sources are written before the pooler that names them is instantiated.
        WriteAsset("resources/Puff.xml", "<PoolParticle/>");
        WriteAsset("resources/Crate.xml", "<Node/>");
        WriteAsset("resources/Burst.xml", "<FX_Tile_Destroyed/>");
        WriteAsset("resources/Rocket.xml", R"(<Particle obj="flame"><Node name="flame"/></Particle>)");
        Template::Parse(
            R"(<ObjectPooler><Pool source="Puff" count="2"/><Pool source="Crate" count="1"/>
                <Pool source="Burst" count="1"/><Pool source="Rocket" count="1"/></ObjectPooler>)")
            .Instantiate();
    }
    static Node* Take(std::string_view tag) { return &ObjectPooler::SpawnFromPool(tag, {}); }
};

TEST_F(ObjectPoolerTest, HandsOutWhatHasWaitedLongestAndGrowsOnlyWhenDry) {
    // The pool starts with two puffs, so the third spawn has to make one.
    const std::vector<Node*> taken{Take("Puff"), Take("Puff"), Take("Puff")};
    EXPECT_EQ(ObjectPooler::GetAllPools("Puff"), taken);

    // Given back third first, so the order of return and the order of creation differ, and only
    // the former matches what follows.
    taken[2]->SetActive(false);
    taken[0]->SetActive(false);
    EXPECT_EQ(Take("Puff"), taken[2]);
    EXPECT_EQ(Take("Puff"), taken[0]);
    EXPECT_EQ(ObjectPooler::GetAllPools<PoolParticle>("Puff").size(), 3u);
}

TEST_F(ObjectPoolerTest, AWrongTagOrTypeThrowsAndLosesNothing) {
    EXPECT_THROW(Take("Smoke"), std::runtime_error);
    EXPECT_THROW(ObjectPooler::SpawnFromPool<PoolParticle>("Crate", {}), std::runtime_error);
    // The pool holds a single crate. Had the failed spawn dropped it, a newly made one would come
    // out here instead of the first.
    EXPECT_EQ(Take("Crate"), ObjectPooler::GetAllPools("Crate").front());
}

TEST_F(ObjectPoolerTest, AnEffectWhoseHostGoesComesHomeAndIsQueuedOnce) {
    Node* host = Take("Crate");
    Node* puff = Take("Puff");
    puff->SetParent(host);
    host->SetActive(false);

    // Reuses the same host, the only crate there is. The puff must have left it by now and must
    // not come back with it.
    Take("Crate");
    EXPECT_FALSE(puff->IsActive());
    EXPECT_FALSE(puff->IsWithin(*host));
    // Three spawns empty a pool of two and make it grow, so a puff queued twice would show up
    // twice among them.
    const std::vector<Node*> taken{Take("Puff"), Take("Puff"), Take("Puff")};
    EXPECT_EQ(std::ranges::count(taken, puff), 1);
}

TEST_F(ObjectPoolerTest, AnEffectEndsAtItsFirstDeadlineAndForgetsTheOthers) {
    Take("Puff");
    PoolParticle& puff = PoolParticle::Show("Puff", {}, 0.3f);
    StepSeconds(0.2f);
    // Asks for an end at 0.5 s, later than the 0.3 s already set. At 0.35 s the puff is gone, so
    // the earlier one held.
    puff.DestroyOnTime(0.3f, true);
    StepSeconds(0.15f);
    EXPECT_FALSE(puff.GetNode().IsActive());

    // The other puff is still out, so the same one comes back. The second that follows runs past
    // the old 0.5 s deadline, which must not end this new use.
    ASSERT_EQ(Take("Puff"), &puff.GetNode());
    StepSeconds(1);
    EXPECT_TRUE(puff.GetNode().IsActive());
}

TEST_F(ObjectPoolerTest, ABurstAndAFlightEndOnTheirOwnTime) {
    auto& burst = ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("Burst", {});
    burst.Init(1, Color{}, true);
    EXPECT_EQ(burst.GetNode().Scale(), Vec2(2.1f, 2.1f));
    auto& rocket = ObjectPooler::SpawnFromPool<Particle>("Rocket", {});
    EXPECT_TRUE(rocket.GetNode().Find("flame")->IsActive());
    StepSeconds(0.5f);
    rocket.DestroyOnCollision();
    EXPECT_FALSE(rocket.GetNode().Find("flame")->IsActive());

    // The burst is now 0.95 s old and the rocket 0.45 s past its collision. Both end within the
    // next 0.1 s, although the rocket's flame went out at once.
    StepSeconds(0.45f);
    EXPECT_TRUE(burst.GetNode().IsActive());
    EXPECT_TRUE(rocket.GetNode().IsActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(burst.GetNode().IsActive());
    EXPECT_FALSE(rocket.GetNode().IsActive());
    EXPECT_EQ(&ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("Burst", {}), &burst);
}

TEST_F(ObjectPoolerTest, ABlocksHitEffectFindsAPartGivenAfterItWasMade) {
    Node& block = Template::Parse("<PlayParticle/>").Instantiate();
    // The part does not play by itself, so it can only be playing because Play looked for it at
    // the time of the call.
    Template::Parse(R"(<ParticleSystem burst="3" playOnEnable="false"/>)").Instantiate(&block);
    block.Get<PlayParticle>().Play();
    EXPECT_TRUE(block.FindInChildren<ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace Orvane
