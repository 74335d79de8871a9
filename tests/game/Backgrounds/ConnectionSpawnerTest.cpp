/*
 * Checks how a spawner links nearby dots with lines taken from a pool. Dots go where Placed's
 * queue sends them, a step lets the spawner update its links, and the tests then read the line
 * between two dots by index. Link strength depends on distance and on both dots' alpha, with
 * thresholds 100 and 20 throughout.
 */
#include <gtest/gtest.h>

#include "BackgroundFixture.h"
#include "engine/core/CanvasGroup.h"
#include "game/Theme/UILine.h"
#include "game/Theme/_Theme_Connections/ConnectionSpawner.h"

namespace backgrounds_test {
namespace {

using Bramwick::UILine;
using Bramwick::Tilecraft::ConnectionSpawner;
using engine::Vector2;

// The strength is (100 - distance) / (100 - 20) times both alphas. At 30 that is 70 / 80 = 0.875,
// at 10 it is 90 / 80 = 1.125, and at 30 with one alpha halved it is 0.4375.
TEST(ConnectionLinkAlpha, GrowsAsTwoDotsNearAndFadesWithEither) {
    struct Case {
        float distance, alpha1, alpha2, expected;
    };
    // Thresholds 100 and 20: full strength at 20, not clamped closer than that.
    for (const Case& c : {Case{30, 1, 1, 0.875f}, Case{20, 1, 1, 1}, Case{10, 1, 1, 1.125f},
                          Case{99, 1, 1, 0.0125f}, Case{30, 0.5f, 1, 0.4375f}, Case{30, 1, 0, 0}}) {
        EXPECT_FLOAT_EQ(ConnectionSpawner::LinkAlpha(c.distance, 100, 20, c.alpha1, c.alpha2), c.expected)
            << "distance " << c.distance;
    }
}

// Two dots the test places, linked by the spawner with thresholds 100 and 20.
class ConnectionSpawnerTest : public BackgroundFixture {
  protected:
    ConnectionSpawnerTest() {
        // Filled before the first frame, since each spawn takes its position from the front: dot 0
        // at the origin, dot 1 at 30 to its right.
        Placed::Queue() = {{0, 0}, {30, 0}};
        spawner.spawnRate = Frame;
        // The first two frames make one dot each; then the test decides.
        Frames(1);
        // Dot 1 still comes on the next frame; after it the long interval keeps further dots away.
        spawner.spawnRate = 1000;
        Frames(1);
    }
    void Frames(int n) { h.Step(n, Frame); }
    // The index is the dot's place in the pool, which stays the same through dying and being
    // spawned again.
    Placed& Dot(size_t i) { return *spawner.spawnObjectPool->PoolObjects()[i]->GetComponent<Placed>(); }
    UILine* Line() const { return spawner.LineBetween(0, 1); }

    static constexpr float Frame = 0.125f;
    ConnectionSpawner& spawner = Spawner<ConnectionSpawner>([](ConnectionSpawner& s) {
        s.spawnObjectTemplate = Item<Placed>();
        s.dotLineThreshold1 = 100;
        s.dotLineThreshold2 = 20;
        s.uiLineTemplate = engine::MakePrefab("Line", [](engine::GameObject& root) {
            root.Transform().Stretch();
            root.AddComponent<UILine>().SetColor({1, 1, 1, 1});
        });
    });
};

TEST_F(ConnectionSpawnerTest, LinksTwoNearDotsByALineBetweenThemThatFollowsThem) {
    ASSERT_EQ(spawner.SpawnedCount(), 2u);
    UILine* line = Line();
    ASSERT_NE(line, nullptr);
    // The order of the two indices doesn't matter.
    EXPECT_EQ(spawner.LineBetween(1, 0), line);
    EXPECT_FLOAT_EQ(line->Color().a, 0.875f);
    ASSERT_EQ(line->LinePoints().size(), 2u);
    EXPECT_EQ(line->LinePoints()[0], Vector2(0, 0));
    EXPECT_EQ(line->LinePoints()[1], Vector2(30, 0));
    EXPECT_GT(line->Mesh().CurrentIndexCount(), 0);

    // Now 60 apart: (100 - 60) / 80 = 0.5. The same line is updated in place and still has two
    // points.
    Dot(1).RectT().SetAnchoredPosition({0, 60});
    Frames(1);
    EXPECT_EQ(Line(), line);
    EXPECT_FLOAT_EQ(line->Color().a, 0.5f);
    EXPECT_EQ(line->LinePoints()[1], Vector2(0, 60));
    EXPECT_EQ(line->LinePoints().size(), 2u);
}

TEST_F(ConnectionSpawnerTest, APairThatSeparatesGivesItsLineBack) {
    ASSERT_NE(Line(), nullptr);
    // Exactly at the outer threshold the strength is 0 and the pair counts as separated.
    Dot(1).RectT().SetAnchoredPosition({100, 0});
    Frames(1);
    EXPECT_EQ(Line(), nullptr);
    EXPECT_EQ(spawner.uiLinePool->CountInUse(), 0);
    // The line is no longer in use but stays in the pool, ready for another pair.
    EXPECT_EQ(spawner.uiLinePool->PoolObjects().size(), 1u);
}

TEST_F(ConnectionSpawnerTest, ADotThatDiesKeepsItsPlaceAndItsLinkFadesWithIt) {
    UILine* line = Line();
    // 0.875 from the distance times 0.5 from the dot.
    Dot(1).CG().SetAlpha(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(line->Color().a, 0.4375f);

    Dot(1).Die();
    Frames(1);
    EXPECT_EQ(spawner.SpawnedCount(), 2u);
    EXPECT_EQ(Line(), line) << "the pair is still close: its line stays, invisible";
    EXPECT_EQ(line->Color().a, 0);
    EXPECT_EQ(line->Mesh().CurrentIndexCount(), 0);

    // Spawned again, the same dot takes the same place among the spawned ones and the same line.
    Placed::Queue() = {{0, 40}};
    // Makes the next spawn due at once in spite of the interval of 1000.
    spawner.timer = 0;
    Frames(1);
    EXPECT_EQ(Dot(1).spawns, 2);
    EXPECT_EQ(spawner.SpawnedCount(), 2u);
    EXPECT_EQ(Line(), line);
    // 40 apart gives 60 / 80, so the respawned dot is back at full alpha.
    EXPECT_FLOAT_EQ(line->Color().a, 0.75f);
}

// Starts from the bare fixture, because ConnectionSpawnerTest already makes two linked dots in its
// constructor.
class FarApartTest : public BackgroundFixture {};

TEST_F(FarApartTest, DotsAHundredOrMoreApartHaveNoLineAtAll) {
    Placed::Queue() = {{0, 0}, {100, 0}, {0, 150}};
    auto& spawner = Spawner<ConnectionSpawner>([](ConnectionSpawner& s) {
        s.spawnObjectTemplate = Item<Placed>();
        s.spawnRate = 0.125f;
        s.dotLineThreshold1 = 100;
        s.dotLineThreshold2 = 20;
        s.uiLineTemplate =
            engine::MakePrefab("Line", [](engine::GameObject& root) { root.AddComponent<UILine>(); });
    });
    h.Step(3, 0.125f);
    EXPECT_EQ(spawner.SpawnedCount(), 3u);
    EXPECT_EQ(spawner.LineBetween(0, 1), nullptr);
    EXPECT_EQ(spawner.LineBetween(0, 2), nullptr);
    // No line was ever created, unlike for a pair that was close once, whose line remains in the
    // pool.
    EXPECT_TRUE(spawner.uiLinePool->PoolObjects().empty());
}

}  // namespace
}  // namespace backgrounds_test
