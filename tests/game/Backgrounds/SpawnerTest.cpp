/*
 * Follows pooled objects from a timed spawner through their whole cycle: spawned, faded, dead or
 * faded out, and spawned again. Make configures a spawner with a template and a period, and Frames
 * advances the clock in exact steps. The tests look into the spawner's pool, which can be used
 * only after the first frame has run.
 */
#include <gtest/gtest.h>

#include "BackgroundFixture.h"
#include "engine/core/CanvasGroup.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/PoolObject.h"

namespace backgrounds_test {
namespace {

using Bramwick::ObjectSpawner;

class SpawnerTest : public BackgroundFixture {
  protected:
    ObjectSpawner& Make(float rate) {
        return Spawner<ObjectSpawner>([rate](ObjectSpawner& s) {
            s.spawnObjectTemplate = Item<Placed>();
            s.spawnRate = rate;
        });
    }
    static int InUse(const ObjectSpawner& s) { return s.spawnObjectPool->CountInUse(); }
    // Frames of an eighth of a second keep the spawn times exact.
    void Frames(int n) { h.Step(n, 0.125f); }
};

TEST_F(SpawnerTest, SpawnsOnTheFirstFrameAndThenOnceEveryPeriodUnderItself) {
    ObjectSpawner& spawner = Make(0.5f);
    Frames(1);
    ASSERT_NE(spawner.spawnObjectPool, nullptr);
    EXPECT_EQ(InUse(spawner), 1);
    // A period of 0.5 is four frames, so spawns fall on frames 1, 5, 9 and 13. The counts are
    // therefore 1 after frame 4, 2 after frame 5 and 4 after frame 13.
    Frames(3);
    EXPECT_EQ(InUse(spawner), 1);
    Frames(1);
    EXPECT_EQ(InUse(spawner), 2);
    Frames(8);
    EXPECT_EQ(InUse(spawner), 4);
    for (const auto& o : spawner.spawnObjectPool->PoolObjects()) {
        EXPECT_EQ(o->Parent(), &spawner.GetGameObject());
        // Nothing has gone back to the pool, so no instance can have been spawned twice.
        EXPECT_EQ(o->GetComponent<Placed>()->spawns, 1);
    }
}

TEST_F(SpawnerTest, AnObjectThatDiesIsTheNextOneSpawned) {
    ObjectSpawner& spawner = Make(0.5f);
    Frames(1);
    // Taking an object straight from the pool makes it grow to two without a spawn; the spawner's
    // own object keeps index 0.
    Placed& first = *spawner.spawnObjectPool->GetObject<Placed>();
    ASSERT_EQ(InUse(spawner), 2);
    Placed& spawned = *spawner.spawnObjectPool->PoolObjects()[0]->GetComponent<Placed>();
    spawned.Die();
    EXPECT_EQ(InUse(spawner), 1);
    // Reaches frame 5, the next spawn, when the dead object is the only idle one.
    Frames(4);
    EXPECT_EQ(spawned.spawns, 2) << "the idle one is reused before anything new is made";
    EXPECT_EQ(spawner.spawnObjectPool->PoolObjects().size(), 2u);
    EXPECT_EQ(first.spawns, 0) << "taken by the test, never spawned";
}

TEST_F(SpawnerTest, FadesRunOverTheirDurationAndAFadeOutEndsInThePool) {
    // With a period of 100 seconds the first spawn stays the only one, so the pool's count depends
    // on this item alone.
    ObjectSpawner& spawner = Make(100);
    h.Step();
    Placed& item = *spawner.spawnObjectPool->PoolObjects()[0]->GetComponent<Placed>();
    item.FadeIn(0.5f);
    EXPECT_EQ(item.CG().Alpha(), 0);
    h.StepSeconds(0.25f);
    EXPECT_NEAR(item.CG().Alpha(), 0.5f, 0.05f);
    // Brings the total to 0.55 seconds, just past the fade's 0.5, so alpha must have arrived at
    // exactly 1.
    h.StepSeconds(0.3f);
    EXPECT_EQ(item.CG().Alpha(), 1);

    item.FadeOut(0.5f);
    h.StepSeconds(0.25f);
    EXPECT_NEAR(item.CG().Alpha(), 0.5f, 0.05f);
    // An item halfway through its fade is still visible, so it must not yet be offered for reuse.
    EXPECT_FALSE(item.GetComponent<Bramwick::PoolObject>()->isInPool);
    h.StepSeconds(0.3f);
    EXPECT_TRUE(item.GetComponent<Bramwick::PoolObject>()->isInPool);
    EXPECT_EQ(InUse(spawner), 0);
}

}  // namespace
}  // namespace backgrounds_test
