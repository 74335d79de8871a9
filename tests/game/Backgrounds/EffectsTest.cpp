/*
 * Exercises two effect components that sit on a canvas. The edge emitter is checked twice: first
 * its static mapping from a distance to a point on a rectangle, with no scene at all, then the
 * whole component, whose particles must land where that mapping puts them. The size controller is
 * driven by a direct call, with its particle system assigned by hand beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "game/Effect/ParticleSizeController.h"
#include "game/Effect/UniformRectEdgeEmitter.h"

namespace backgrounds_test {
namespace {

using engine::Vector2;
using Ferlo::UniformRectEdgeEmitter;

// Distances wrap round a rectangle centred on the origin with a perimeter of 12. Distance 5 uses
// up the top edge's 4 and goes 1 down the right edge, giving {2, 0}; distance 9 passes 4 + 2 and
// goes 3 leftwards from x = 2, giving {-1, -1}.
TEST(UniformRectEdgeEmitter, WalksTheEdgeClockwiseFromTheTopLeftCorner) {
    struct Case {
        float distance;
        Vector2 point;
    };
    // A 4 x 2 rectangle: top edge, right edge, bottom edge, left edge.
    for (const Case& c : {Case{0, {-2, 1}}, Case{3, {1, 1}}, Case{4, {2, 1}}, Case{5, {2, 0}},
                          Case{6, {2, -1}}, Case{9, {-1, -1}}, Case{10, {-2, -1}}, Case{11, {-2, 0}}}) {
        EXPECT_EQ(UniformRectEdgeEmitter::PointOnEdge(4, 2, c.distance), c.point)
            << "distance " << c.distance;
    }
}

TEST_F(BackgroundFixture, TheEdgeEmitterSpreadsItsParticlesEvenlyAroundTheEffectsRectangle) {
    engine::ParticleSystem* system = nullptr;
    {
        engine::Scene::LoadBatch batch(h.GetScene());
        engine::GameObject& effect = canvas.CreateChild("Frame");
        effect.Transform().SetSizeDelta({4, 2});
        system = &effect.AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        // A long life and no speed keep the particles alive and unmoved, so the positions read
        // after the step are the points of emission.
        system->startLifetime = 100;
        system->startSpeed = {0, 0};
        auto& emitter = effect.AddComponent<UniformRectEdgeEmitter>();
        emitter.particleSystem = system;
        emitter.totalParticles = 6;
    }
    h.Step();
    std::vector<Vector2> at;
    for (const auto& p : system->Particles()) {
        at.push_back(p.position);
        EXPECT_FLOAT_EQ(p.startSize, 0.1f);
        EXPECT_EQ(p.startColor, engine::Color::White());
    }
    // Six particles on a perimeter of 12 lie 2 apart, at distances 0, 2, 4, 6, 8 and 10. The start
    // point is not used again at 12.
    EXPECT_EQ(at, (std::vector<Vector2>{{-2, 1}, {0, 1}, {2, 1}, {2, -1}, {0, -1}, {-2, -1}}));
    EXPECT_TRUE(h.Logs().Contains("RectTransform detected. Width: 4, Height: 2"));
    EXPECT_TRUE(h.Logs().Contains("Starting to emit 6 particles around the perimeter: 12"));
}

TEST_F(BackgroundFixture, TheParticleBoxFollowsTheScaleOfTheCellAroundTheEffect) {
    engine::GameObject& cell = canvas.CreateChild("Cell");
    engine::GameObject& sparks = cell.CreateChild("Sparks");
    auto& system = sparks.AddComponent<engine::ParticleSystem>();
    auto& fit = sparks.AddComponent<Ferlo::ParticleSizeController>();
    fit.particleSystem = &system;
    cell.Transform().SetLocalScale({0.5f, 0.25f, 1});
    fit.SetBoxSize();
    // Both sides are 11 times the cell's scale, 0.5 giving 5.5 and 0.25 giving 2.75, while the
    // depth stays 0 although the cell's z scale is 1.
    EXPECT_EQ(system.shape.scale, (engine::Vector3{5.5f, 2.75f, 0}));
}

}  // namespace
}  // namespace backgrounds_test
