/*
 * Follows particles from a ParticleSystem through the ParticleRenderer on the same object into a
 * mesh and on to the canvas's draw data. Tests emit or simulate, rebuild, and compare vertices,
 * colours and mesh versions.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Random.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Fixture {
    Harness h;
    ParticleSystem* system = nullptr;
    ParticleRenderer* renderer = nullptr;

    Fixture() {
        Scene::LoadBatch batch(h.GetScene());
        auto& effect = h.GetScene().CreateObject("Effect", &h.CreateCanvas());
        system = &effect.AddComponent<ParticleSystem>();
        // With no automatic start and no speed, particles stay where a test emits them.
        system->playOnAwake = false;
        system->startSpeed = {0, 0};
        renderer = &effect.AddComponent<ParticleRenderer>();
    }
};

}  // namespace

TEST(ParticleRenderer, OneSquarePerParticleInItsColour) {
    Fixture f;
    f.renderer->SetColor({1, 1, 1, 0.5f});
    // A size of 4 reaches 2 to each side, so the corners run from (8, 18) to (12, 22). Each square
    // takes 4 vertices and 6 indices.
    f.system->Emit({10, 20}, {1, 0, 0, 1}, 4);
    f.system->Emit({-5, 0}, {0, 0, 1, 1}, 2);
    f.renderer->RebuildIfDirty();
    const VertexHelper& mesh = f.renderer->Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 8);
    EXPECT_EQ(mesh.CurrentIndexCount(), 12);
    EXPECT_EQ(mesh.Vertex(0).position, (Vector3{8, 18, 0}));
    EXPECT_EQ(mesh.Vertex(2).position, (Vector3{12, 22, 0}));
    EXPECT_EQ(mesh.Vertex(4).position, (Vector3{-6, -1, 0}));
    // Particle colour times renderer colour: alpha 1 x 0.5 x 255 = 127.5, rounded up to 128.
    EXPECT_EQ(mesh.Vertex(0).color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(mesh.Vertex(5).color, (Color32{0, 0, 255, 128}));
    EXPECT_FALSE(f.renderer->RaycastTarget()) << "effects never catch presses";
}

TEST(ParticleRenderer, RebuildsWhenTheSimulationMoves) {
    Fixture f;
    f.system->rateOverTime = 60;
    f.system->Play();
    f.h.Step();
    f.renderer->RebuildIfDirty();
    uint64_t built = f.renderer->MeshVersion();
    // A second rebuild without a step in between must keep the mesh, and so its version.
    f.renderer->RebuildIfDirty();
    EXPECT_EQ(f.renderer->MeshVersion(), built) << "nothing moved in between";
    f.h.Step();
    f.renderer->RebuildIfDirty();
    EXPECT_GT(f.renderer->MeshVersion(), built);
    EXPECT_EQ(f.renderer->Mesh().CurrentVertCount(), 4 * f.system->ParticleCount());
}

TEST(ParticleRenderer, DrawsInTheCanvasFrame) {
    Fixture f;
    f.system->Emit({0, 0}, Color::White(), 10);
    f.h.Step();
    const DrawData& frame = f.h.Render();
    ASSERT_EQ(frame.vertices.size(), 4u);
    // The effect sits at the centre of a 1080 x 1920 canvas; window y runs downwards.
    float minX = frame.vertices[0].x;
    float minY = frame.vertices[0].y;
    for (const auto& v : frame.vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
    }
    // The centre (540, 960) less half the particle size of 10.
    EXPECT_NEAR(minX, 535, 1e-3f);
    EXPECT_NEAR(minY, 955, 1e-3f);
}
