/*
 * Runs a ParticleSystem inside a harness scene and checks how particles are emitted, aged, moved,
 * coloured and dropped. Make builds a system that stays quiet until a test changes its settings;
 * tests then start it with Play or add particles with Emit, and advance it in quarter-second
 * steps. Being playing, emitting and alive are separate conditions: emission can end while
 * particles still fly. Random values come from the scene's Random service, which is seeded so that
 * runs repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/CanvasGroup.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Random.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr float Quarter = 0.25f;  // exact in binary, so emission counts come out exact

class ParticleSystemTest : public ::testing::Test {
  protected:
    // Seeded before any system exists, so the tests that look at random spreads see the same draws
    // in each run.
    ParticleSystemTest() { h.GetScene().Service<Random>().Seed(1); }

    // A still, silent system unless `configure` says otherwise; configured before it is enabled.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& configure = {}) {
        // Released when Make returns, after configure has run; a playOnAwake set there therefore
        // counts at the moment the system is enabled.
        Scene::LoadBatch batch(h.GetScene());
        auto& ps = h.GetScene().CreateObject("Effect").AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.rateOverTime = 0;
        ps.startSpeed = {0, 0};
        // Longer than the tests that keep this value run, so a particle count there equals the
        // number emitted.
        ps.startLifetime = 10;
        // An empty std::function converts to false, and calling one would throw.
        if (configure) {
            configure(ps);
        }
        return ps;
    }

    Harness h;
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlaying) {
    auto& ps = Make([](ParticleSystem& p) { p.rateOverTime = 6; });
    ps.Play();
    h.Step(1, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 1);  // 1.5 due: one now, the half carried over
    // 1 s in all at 6 per second. The fractions carried from step to step must add up: 1.5, 3,
    // 4.5, 6.
    h.Step(3, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 6);
    // Stop ends emission but leaves the six particles flying, so the system is no longer playing
    // yet still alive.
    ps.Stop();
    h.Step(4, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 6);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, NeverExceedsItsMaximum) {
    auto& ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 100;
        p.maxParticles = 5;
    });
    ps.Play();
    h.Step(4, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 5);
    // Emitting by hand obeys the same limit, and what does not fit is dropped without an error.
    ps.Emit(10);
    EXPECT_EQ(ps.ParticleCount(), 5);
    // Raising the limit, as the word streak does, lets more in.
    ps.maxParticles = 8;
    ps.Emit(10);
    EXPECT_EQ(ps.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto& ps = Make([](ParticleSystem& p) { p.startLifetime = 1; });
    ps.Emit(3);
    EXPECT_FALSE(ps.IsPlaying()) << "emitting by hand does not start the system";
    // Three steps bring the age to 0.75 s. The fourth reaches the lifetime of 1 s exactly, and a
    // particle is removed at that age, not after it.
    h.Step(3, Quarter);
    ASSERT_EQ(ps.ParticleCount(), 3);
    EXPECT_FLOAT_EQ(ps.Particles()[0].age, 0.75f);
    h.Step(1, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, ANonLoopingCycleEndsThenThePlayEndsWithItsLastParticle) {
    auto& ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.rateOverTime = 4;
        p.startLifetime = 1;
    });
    ps.Play();
    // One particle per step, each of age 0 at the end of the step that made it, so at 1 s the
    // oldest is 0.75 s old and all four live. Emission stops there because the cycle does not
    // loop.
    h.Step(4, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 4);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    // The ages are now 1.5, 1.25, 1 and 0.75 s as counted from birth, so just the last particle is
    // left; it keeps the system playing until the next step.
    h.Step(3, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 1);
    EXPECT_TRUE(ps.IsPlaying());
    h.Step(1, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireOnceInEveryCycle) {
    auto& ps = Make([](ParticleSystem& p) {
        p.duration = 1;
        p.bursts = {{0, 5}, {0.5f, 2}};
    });
    ps.Play();
    // A burst fires in the step that starts at its time, not in the one that ends there: the burst
    // at 0.5 s is missing after the second step and present after the third. The fifth step opens
    // the next cycle and fires the first burst again, 7 + 5 = 12.
    int expected[] = {5, 5, 7, 7, 12, 12, 14};
    for (int count : expected) {
        h.Step(1, Quarter);
        EXPECT_EQ(ps.ParticleCount(), count) << "at cycle time " << ps.Time();
    }
}

TEST_F(ParticleSystemTest, PlayReplaysABurstWhoseEmissionHasEnded) {
    auto& ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.bursts = {{0, 3}};
    });
    ps.Play();
    // Two steps cover the 0.5 s cycle, so emission is over while the three particles live on.
    h.Step(2, Quarter);
    ASSERT_EQ(ps.ParticleCount(), 3);
    ASSERT_FALSE(ps.IsEmitting());
    // Starts a new cycle without clearing the old particles: 3 + 3 = 6.
    ps.Play();  // the next found word, while the last burst is still in the air
    h.Step(1, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 6);
    // Restarting the cycle here would fire the burst once more and give 9.
    ps.Play();  // still emitting: nothing new
    h.Step(1, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheirRanges) {
    auto& ps = Make([](ParticleSystem& p) {
        p.startSpeed = {1.3f, 2.75f};
        p.startColor = Gradient::Between({1, 0, 0}, {0, 0, 1});
        p.startSize = 0.5f;
    });
    ps.Emit(200);
    float lowestRed = 1;
    float highestRed = 0;
    for (const Particle& p : ps.Particles()) {
        float speed = p.velocity.Magnitude();
        // The tolerance covers rounding when the speed is recovered from the velocity's
        // components.
        EXPECT_GE(speed, 1.3f - 1e-5f);
        EXPECT_LE(speed, 2.75f + 1e-5f);
        EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-5f) << "a point of the red-to-blue gradient";
        EXPECT_EQ(p.startColor.g, 0);
        EXPECT_EQ(p.size, 0.5f);
        lowestRed = std::min(lowestRed, p.startColor.r);
        highestRed = std::max(highestRed, p.startColor.r);
    }
    // Both ends of the gradient must turn up among the 200 draws; a colour picked once for the
    // whole system would fail here.
    EXPECT_LT(lowestRed, 0.1f);
    EXPECT_GT(highestRed, 0.9f);
}

TEST_F(ParticleSystemTest, TheBoxShapeBoundsWhereParticlesStart) {
    // The box is centred on the system, so a scale of 4 x 2 allows x from -2 to 2 and y from -1 to
    // 1.
    auto& ps = Make([](ParticleSystem& p) { p.shape.scale = {4, 2, 0}; });
    ps.Emit(300);
    // Start beyond the opposite sides of the box, so the first particle replaces both corners.
    Vector2 lo{10, 10};
    Vector2 hi{-10, -10};
    for (const Particle& p : ps.Particles()) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    }
    EXPECT_GE(lo.x, -2);
    EXPECT_LE(hi.x, 2);
    EXPECT_GE(lo.y, -1);
    EXPECT_LE(hi.y, 1);
    EXPECT_GT(hi.x - lo.x, 3.5f) << "spread over the box";
    EXPECT_GT(hi.y - lo.y, 1.5f);

    // Removes the particles spread over the box, which would fail the origin check below.
    ps.Clear();
    ps.shape.enabled = false;
    ps.Emit(5);
    for (const Particle& p : ps.Particles()) {
        EXPECT_EQ(p.position, (Vector2{0, 0}));
    }
}

TEST_F(ParticleSystemTest, EmitAtAPointKeepsItsColourAndSize) {
    auto& ps = Make([](ParticleSystem& p) { p.startColor = Gradient::Solid({0, 1, 0}); });
    // The colour and size given here take the place of the start settings: the particle is white
    // although startColor is green.
    ps.Emit({-2, 1}, Color::White(), 0.1f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Particle& p = ps.Particles()[0];
    EXPECT_EQ(p.position, (Vector2{-2, 1}));
    EXPECT_EQ(p.color, Color::White());
    EXPECT_FLOAT_EQ(p.size, 0.1f);
}

TEST_F(ParticleSystemTest, ParticlesMoveAndFall) {
    auto& ps = Make([](ParticleSystem& p) {
        p.shape.randomDirection = false;
        p.shape.direction = {2, 0};  // only its direction counts
        // Equal bounds fix the speed at 2. The direction (2, 0) is normalised first, or the
        // velocity would be 4.
        p.startSpeed = {2, 2};
        p.gravity = {0, -4};
    });
    ps.Emit({0, 0}, Color::White(), 1);
    h.Step(2, Quarter);
    const Particle& p = ps.Particles()[0];
    // Traced for y: the first step makes the velocity -1 and moves by -0.25, the second makes it
    // -2 and moves by -0.5, ending at -0.75. In x it is 2 x 0.5 s = 1.
    EXPECT_FLOAT_EQ(p.velocity.x, 2);
    EXPECT_FLOAT_EQ(p.velocity.y, -2);
    EXPECT_FLOAT_EQ(p.position.x, 1);
    EXPECT_FLOAT_EQ(p.position.y, -0.25f - 0.5f);  // gravity acts before each move
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheLifetimeCurves) {
    auto& ps = Make([](ParticleSystem& p) {
        p.startLifetime = 1;
        p.startSize = 2;
        p.colorOverLifetime = Gradient({{{1, 1, 1}, 0}}, {{1, 0}, {0, 1}});
        p.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    });
    // The lifetime curves scale the start values instead of replacing them: at half of the 1 s
    // lifetime the size is 2 x 0.5 = 1, and red times white at alpha 0.5 stays red at half alpha.
    ps.Emit({0, 0}, {1, 0, 0, 1}, 2);
    h.Step(2, Quarter);
    const Particle& p = ps.Particles()[0];
    EXPECT_FLOAT_EQ(p.size, 1);
    EXPECT_FLOAT_EQ(p.color.r, 1);
    EXPECT_FLOAT_EQ(p.color.g, 0);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
}

TEST_F(ParticleSystemTest, HidingDropsTheParticlesAndShowingPlaysOnAwake) {
    auto& ps = Make([](ParticleSystem& p) {
        p.playOnAwake = true;
        p.rateOverTime = 4;
    });
    // Already playing before the first step, because enabling the object started it.
    EXPECT_TRUE(ps.IsPlaying());
    h.Step(2, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 2);

    ps.GetGameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    h.Step(2, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 0) << "an inactive system is not simulated";

    ps.GetGameObject().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    // Emission begins afresh: 4 per second for 0.25 s is one particle, with none of the earlier
    // ones returning.
    h.Step(1, Quarter);
    EXPECT_EQ(ps.ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint32_t seed) {
        // A harness of its own for each run, so neither the random state nor particles carry over.
        Harness other;
        other.GetScene().Service<Random>().Seed(seed);
        auto& ps = other.GetScene().CreateObject("Effect").AddComponent<ParticleSystem>();
        ps.shape.scale = {3, 3, 0};
        ps.startSpeed = {1, 4};
        other.Step(30);
        std::vector<Vector2> positions;
        for (const Particle& p : ps.Particles()) {
            positions.push_back(p.position);
        }
        return positions;
    };
    auto first = run(11);
    // Guards the comparisons below: two empty lists would be equal for any seed.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run(11));
    EXPECT_NE(first, run(12));
}

// Behind a transparent canvas group the particles go on exactly as they would be seen, but no frame is
// redrawn for them and the frame loop is not kept awake by them.
TEST_F(ParticleSystemTest, HiddenParticlesMoveOnWithoutRedrawing) {
    Scene& scene = h.GetScene();
    auto& ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 4;
        p.startSpeed = {10, 10};
    });
    auto& screen = scene.CreateObject("Screen");
    auto& group = screen.AddComponent<CanvasGroup>();
    ps.GetGameObject().SetParent(&screen);
    ps.Play();
    h.Step(2, Quarter);
    // Zero means work is due now, as visible particles need a new frame; infinity further down
    // means nothing is scheduled.
    EXPECT_EQ(scene.SecondsUntilScheduledWork(), 0);
    group.SetAlpha(0);
    // Lets the hiding itself take effect before the version is noted, since the change of alpha
    // also counts as a visual change.
    h.Step(1, Quarter);
    const uint64_t hiddenVersion = scene.VisualVersion();
    const int before = ps.ParticleCount();
    // 1 s at 4 per second makes the four extra particles, and with a 10 s lifetime none die
    // meanwhile.
    h.Step(4, Quarter);
    EXPECT_EQ(scene.VisualVersion(), hiddenVersion) << "nothing visible changed";
    EXPECT_EQ(ps.ParticleCount(), before + 4) << "still emitting";
    EXPECT_EQ(scene.SecondsUntilScheduledWork(), std::numeric_limits<double>::infinity());
    group.SetAlpha(1);
    // Checked before stepping: showing the group is enough to call for a redraw.
    EXPECT_NE(scene.VisualVersion(), hiddenVersion);
    h.Step(1, Quarter);
    EXPECT_NE(scene.VisualVersion(), hiddenVersion);
    EXPECT_EQ(scene.SecondsUntilScheduledWork(), 0);
}
