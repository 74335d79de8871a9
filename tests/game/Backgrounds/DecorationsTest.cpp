/*
 * Checks the moving background decorations: dots crossing an area, bubbles released in groups,
 * bands travelling in lanes and images blending between colours. Random choices come from the
 * fixture's seeded source, so the tests repeat many spawns or frames and check both the rule for
 * each result and that the expected variety turns up. Positions and targets are mostly read from
 * the animations and components, without waiting for the motion to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "BackgroundFixture.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/PoolObject.h"
#include "game/Theme/UIAnimation.h"
#include "game/Theme/_Theme_Connections/DotImage.h"
#include "game/Theme/_Theme_Phases/PhaseCircleImage.h"
#include "game/Theme/_Theme_Phases/PhaseImage.h"
#include "game/Theme/_Theme_Phases/PhaseLanes.h"
#include "game/Theme/_Theme_Underwater/BubbleImage.h"
#include "game/Theme/_Theme_Underwater/BubbleSpawner.h"

namespace backgrounds_test {
namespace {

using Bramwick::ObjectSpawner;
using Bramwick::UIAnimation;
using namespace Bramwick::Tilecraft;
using engine::Vector2;

// A pooled object counts as idle while it is back in its pool.
bool Idle(const engine::GameObject& o) {
    return o.GetComponent<Bramwick::PoolObject>()->isInPool;
}

// Which sides of a w x h rectangle centred on the origin a point lies on (a corner lies on two).
std::set<int> SidesOf(Vector2 p, Vector2 size) {
    // 0 is the top, 1 the bottom, 2 the left and 3 the right. The comparisons are exact, so a
    // point even slightly off the edge yields an empty set.
    std::set<int> sides;
    if (p.y == size.y / 2)
        sides.insert(0);
    if (p.y == -size.y / 2)
        sides.insert(1);
    if (p.x == -size.x / 2)
        sides.insert(2);
    if (p.x == size.x / 2)
        sides.insert(3);
    return sides;
}

TEST_F(BackgroundFixture, ADotAlwaysCrossesFromOneSideToAnother) {
    const Vector2 size{600, 900};
    engine::GameObject& area = canvas.CreateChild("Area");
    area.Transform().SetSizeDelta(size);
    engine::GameObject& object = area.CreateChild("Dot");
    auto& dot = object.AddComponent<DotImage>();
    std::set<std::pair<int, int>> crossings;
    for (int i = 0; i < 300; ++i) {
        // Called directly, without a spawner, so that one object can be started 300 times.
        dot.Spawned();
        const Vector2 start = object.Transform().AnchoredPosition();
        // The end point is the target of the two position animations, so the crossing needn't be
        // played out.
        const Vector2 end{UIAnimation::GetAnimation(object, UIAnimation::Type::PositionX)->toValue,
                          UIAnimation::GetAnimation(object, UIAnimation::Type::PositionY)->toValue};
        const std::set<int> from = SidesOf(start, size);
        const std::set<int> to = SidesOf(end, size);
        ASSERT_FALSE(from.empty()) << "starts on the edge";
        ASSERT_FALSE(to.empty()) << "ends on the edge";
        // A corner belongs to two sides, and neither may be shared with the end point.
        for (int side : from) {
            EXPECT_EQ(to.count(side), 0u) << "start and end share side " << side;
        }
        // A corner is filed under its lowest side number. Four sides with three others each make
        // the 12 pairs expected below.
        crossings.insert({*from.begin(), *to.begin()});
        h.Step();
    }
    EXPECT_EQ(crossings.size(), 12u) << "every ordered pair of different sides comes up";
}

// The two bounds given to the spawner and the exact set of group sizes that must come out of them.
struct GroupCase {
    int min, max;
    std::set<int> sizes;
};

class BubbleGroupTest : public BackgroundFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(BubbleGroupTest, ReleasesGroupsOfTheConfiguredSizeTheUpperBoundExcluded) {
    const GroupCase& c = GetParam();
    auto& spawner = Spawner<BubbleSpawner>([&c](BubbleSpawner& s) {
        s.spawnObjectTemplate = Item<BubbleImage>([](BubbleImage& b) {
            // 40 groups at 0.125 s take 5 s, so with 100 s durations no bubble returns to the
            // pool. The growth of the in-use count in a frame is then the size of that frame's
            // group.
            b.minDuration = 100;
            b.maxDuration = 100;
        });
        s.spawnRate = 0.125f;
        s.minBubbleGroupSize = c.min;
        s.maxBubbleGroupSize = c.max;
        s.minBubbleOffset = 10;
        s.maxBubbleOffset = 40;
    });
    std::set<int> seen;
    int before = 0;
    for (int group = 0; group < 40; ++group) {
        h.Step(1, 0.125f);
        const int now = spawner.spawnObjectPool->CountInUse();
        seen.insert(now - before);
        before = now;
    }
    // Equality needs every allowed size to occur: bounds 2 and 4 must give both 2 and 3, while
    // equal bounds of 3 still give 3.
    EXPECT_EQ(seen, c.sizes);
    // Each group starts below the rectangle, its centre twice the largest offset below the lower edge.
    for (const auto& o : spawner.spawnObjectPool->PoolObjects()) {
        const float startY = UIAnimation::GetAnimation(*o, UIAnimation::Type::PositionY)->fromValue;
        // Half of 1920 is 960, twice the largest offset is 80, and a bubble lies up to 40 from its
        // group's centre: between -1080 and -1000.
        EXPECT_GE(startY, -960 - 80 - 40);
        EXPECT_LE(startY, -960 - 80 + 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, BubbleGroupTest,
                         testing::Values(GroupCase{2, 3, {2}}, GroupCase{2, 4, {2, 3}},
                                         GroupCase{3, 3, {3}}));

// With spacing 150 lanes lie 300 apart, and the one at 1200 falls beyond the limit of 960. A shift
// of 75 moves the middle lane to -75 and draws the others 75 towards the middle, so 300 becomes
// 225 and 900 becomes 825.
TEST(PhaseLanes, OneLaneEveryTwoSpacingsFromTheMiddleOutTheLeftOnesShifted) {
    EXPECT_EQ(PhaseLanes::Lanes(960, 150, 0), (std::vector<float>{0, -300, 300, -600, 600, -900, 900}));
    EXPECT_EQ(PhaseLanes::Lanes(960, 150, 75), (std::vector<float>{-75, -225, 225, -525, 525, -825, 825}));
    EXPECT_EQ(PhaseLanes::Lanes(100, 150, 0), (std::vector<float>{0}));
    EXPECT_EQ(PhaseLanes::Lanes(960, 0, 0), (std::vector<float>{0})) << "no spacing, one lane";
}

class PhaseCircleTest : public BackgroundFixture {
  protected:
    // A 400 x 200 rectangle has one lane each way: y = 0 to the right, y = -50 to the left.
    ObjectSpawner& spawner = Spawner<ObjectSpawner>(
        [](ObjectSpawner& s) {
            s.spawnRate = 0.125f;
            s.spawnObjectTemplate = engine::MakePrefab("Band", [](engine::GameObject& root) {
                root.Transform().SetSizeDelta({100, 10});
                auto& band = root.AddComponent<PhaseCircleImage>();
                engine::GameObject& end = root.CreateChild("End");
                // Anchored to the middle of the band's right edge with no size, so the marker is a
                // single point that moves and turns with the band.
                end.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
                end.Transform().SetSizeDelta({0, 0});
                band.endMarker = &end.Transform();
                // Equal bounds take the chance out of width and speed, leaving the direction to
                // vary.
                band.minWidth = band.maxWidth = 100;
                band.minSpeed = band.maxSpeed = 10;
                band.spacing = 150;
                band.leftYOffset = 50;
            });
        },
        {400, 200});
};

TEST_F(PhaseCircleTest, AShapeWhoseDirectionHasNoFreeLaneGoesStraightBackUnseen) {
    std::vector<PhaseCircleImage*> moving;
    for (int i = 0; i < 20; ++i) {
        h.Step(1, 0.125f);
        // Emptied each frame, so after the loop it holds the bands moving in the last one.
        moving.clear();
        // Direction and starting height together identify a lane; a failed insert means that two
        // bands share it.
        std::set<std::pair<bool, float>> lanes;
        for (const auto& o : spawner.spawnObjectPool->PoolObjects()) {
            auto* band = o->GetComponent<PhaseCircleImage>();
            // A band is in the pool exactly when it isn't moving, also right after being turned
            // away.
            EXPECT_EQ(Idle(*o), !band->isMoving);
            if (band->isMoving) {
                moving.push_back(band);
                EXPECT_TRUE(lanes.insert({band->isLeft, band->startY}).second) << "two shapes in one lane";
                EXPECT_EQ(band->startY, band->isLeft ? -50 : 0);
            }
        }
    }
    // The run lasts 2.5 s, about 25 units of travel per axis, so neither band has left and freed
    // its lane.
    EXPECT_EQ(moving.size(), 2u) << "one shape in each direction's only lane";
    const PhaseLanes& lanes = *spawner.GetComponent<PhaseLanes>();
    // These lists hold the free starting heights, so empty means that the lane is taken.
    EXPECT_TRUE(lanes.startingRightYs.empty());
    EXPECT_TRUE(lanes.startingLeftYs.empty());
    EXPECT_GT(spawner.spawnObjectPool->PoolObjects().size(), 2u);
}

TEST_F(PhaseCircleTest, AShapeThatHasLeftTheRectangleGivesItsLaneBack) {
    h.Step(1, 0.125f);
    // Stops further spawns, which could otherwise take the lane again before it is checked.
    spawner.spawnRate = 1000;
    auto& band = *spawner.spawnObjectPool->PoolObjects()[0]->GetComponent<PhaseCircleImage>();
    ASSERT_TRUE(band.isMoving);
    // The two directions are exactly opposite, 180 degrees apart.
    EXPECT_EQ(band.RectT().LocalEulerZ(), band.isLeft ? 135.0f : -45.0f);
    const PhaseLanes& lanes = *spawner.GetComponent<PhaseLanes>();
    // A reference to the live list, so the check after the minute sees the lane being returned.
    const std::vector<float>& own = band.isLeft ? lanes.startingLeftYs : lanes.startingRightYs;
    EXPECT_TRUE(own.empty());
    // At 10 units a second along each axis the trailing end leaves within a minute.
    h.StepSeconds(60, 0.125f);
    EXPECT_FALSE(band.isMoving);
    EXPECT_TRUE(Idle(band.GetGameObject()));
    EXPECT_EQ(own, (std::vector<float>{band.isLeft ? -50.0f : 0.0f}));
}

// Runs of frames in which the image shows exactly one of its colours: it holds each colour for the stay,
// then blends to the next. A colour picked again would stand still through a whole blend as well, making
// a run of two stays and a blend.
class PhaseImageTest : public BackgroundFixture {
  protected:
    // Stay and blend last 8 frames of 0.125 s each, one second apiece.
    static constexpr float Frame = 0.125f;
    static constexpr int StayFrames = 8;
    static constexpr int BlendFrames = 8;

    struct Run {
        int colour;
        int frames;
    };
    std::vector<Run> Watch(const std::vector<engine::Color>& colors, int frames) {
        engine::Image* image = nullptr;
        {
            engine::Scene::LoadBatch batch(h.GetScene());
            engine::GameObject& object = canvas.CreateChild("Tint");
            image = &object.AddComponent<engine::Image>();
            auto& phase = object.AddComponent<PhaseImage>();
            phase.colors = colors;
            phase.stayDuration = StayFrames * Frame;
            phase.phaseDuration = BlendFrames * Frame;
        }
        std::vector<Run> runs;
        for (int frame = 0; frame < frames; ++frame) {
            h.Step(1, Frame);
            // Matches the colour exactly, so frames in the middle of a blend match none and are
            // skipped.
            const auto shown = std::find(colors.begin(), colors.end(), image->Color());
            if (shown == colors.end()) {
                continue;
            }
            const int colour = int(shown - colors.begin());
            // Skipped frames don't end a run; it ends when a different colour is shown in full.
            if (!runs.empty() && runs.back().colour == colour) {
                ++runs.back().frames;
            } else {
                runs.push_back({colour, 1});
            }
        }
        return runs;
    }
    // Watch joins neighbouring stretches of one colour, so a repeated pick shows up as length: 8 +
    // 8 + 8 = 24 frames against the 10 allowed.
    static void ExpectNoRepeats(const std::vector<Run>& runs) {
        for (size_t i = 1; i < runs.size(); ++i) {
            EXPECT_NE(runs[i].colour, runs[i - 1].colour);
            // Two frames of slack for where the delayed start falls.
            EXPECT_LE(runs[i].frames, StayFrames + 2) << "run " << i;
        }
    }
};

TEST_F(PhaseImageTest, TwoColoursAlternate) {
    const std::vector<Run> runs = Watch({{1, 0, 0, 1}, {0, 0, 1, 1}}, 200);
    // One stay and one blend take 16 frames, so 200 frames hold about 12 runs.
    ASSERT_GE(runs.size(), 10u);
    ExpectNoRepeats(runs);
}

TEST_F(PhaseImageTest, NeverPicksTheColourItShowsAndReachesEveryOne) {
    const std::vector<Run> runs = Watch({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}, 600);
    // By the same count 600 frames hold about 37 runs, ample for three colours to come up.
    ASSERT_GE(runs.size(), 30u);
    ExpectNoRepeats(runs);
    std::set<int> reached;
    for (const Run& run : runs) {
        reached.insert(run.colour);
    }
    EXPECT_EQ(reached.size(), 3u);
}

}  // namespace
}  // namespace backgrounds_test
