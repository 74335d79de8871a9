#include "engine/core/Scene.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "game/Effect/UniformRectEdgeEmitter.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/_Theme_Phases/PhaseCircleImage.h"
#include "game/Theme/_Theme_Phases/PhaseImage.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::ObjectSpawner;
using Bramwick::Tilecraft::PhaseCircleImage;
using Bramwick::Tilecraft::PhaseImage;
using engine::Color;
using Kit = DecorationKit;

constexpr engine::Vector2 BandSize{500, 18};
// The frame of lights is laid out in units a hundredth of the reference size: its particles are a tenth
// of a unit, ten reference units across.
constexpr float FrameUnit = 100;

// A soft glow over the whole background whose colour slowly moves between rose, violet, coral and blue.
void AddGlow(engine::GameObject& root) {
    engine::GameObject& glow = SceneKit::Stretched(root, "Glow");
    Kit::Picture(glow, Kit::Shapes(root).Glow(256), Color::White());
    auto& phase = glow.AddComponent<PhaseImage>();
    phase.colors = {
        {1, 0.55f, 0.8f, 0.2f}, {0.66f, 0.5f, 1, 0.2f}, {1, 0.62f, 0.5f, 0.16f}, {0.45f, 0.6f, 1, 0.18f}};
    phase.startDelay = 1;
    phase.stayDuration = 3;
    phase.phaseDuration = 5;
}

// Bands of light that sweep along the diagonals, each in a lane of its own.
engine::PrefabPtr Band(engine::GameObject& root) {
    return engine::MakePrefab("Band",
                              [texture = Kit::Shapes(root).Streak(512, 24)](engine::GameObject& item) {
                                  item.Transform().SetSizeDelta(BandSize);
                                  Kit::Picture(item, texture, Color{1, 0.86f, 0.95f, 0.22f});
                                  engine::GameObject& end = SceneKit::Child(item, "End");
                                  end.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
                                  end.Transform().SetSizeDelta({0, 0});
                                  auto& band = item.AddComponent<PhaseCircleImage>();
                                  band.endMarker = &end.Transform();
                                  band.minWidth = 360;
                                  band.maxWidth = 720;
                                  band.minSpeed = 45;
                                  band.maxSpeed = 80;
                                  band.spacing = 160;
                                  band.leftYOffset = 80;
                              });
}

// Small lights evenly spaced around the edge of the background, lit once and left glowing.
void AddFrame(engine::GameObject& root) {
    engine::GameObject& frame = SceneKit::Child(root, "Frame");
    frame.Transform().SetSizeDelta({1040 / FrameUnit, 1880 / FrameUnit});
    frame.Transform().SetLocalScale({FrameUnit, FrameUnit, 1});
    auto& lights = frame.AddComponent<engine::ParticleSystem>();
    lights.playOnAwake = false;
    lights.looping = false;
    lights.rateOverTime = 0;
    lights.startLifetime = 1e9f;
    lights.startSpeed = {0, 0};
    auto& renderer = frame.AddComponent<engine::ParticleRenderer>();
    renderer.SetTexture(Kit::Shapes(root).Glow(32));
    renderer.SetColor({1, 0.8f, 0.92f, 0.35f});
    renderer.SetRaycastTarget(false);
    auto& emitter = frame.AddComponent<Ferlo::UniformRectEdgeEmitter>();
    emitter.particleSystem = &lights;
    emitter.totalParticles = 72;
}

void Build(engine::GameObject& root) {
    Kit::Root(root, 1);
    AddGlow(root);
    Kit::Spawner<ObjectSpawner>(root, "Bands", Band(root), 2.6f);
    AddFrame(root);
}

}  // namespace

engine::PrefabPtr Phases() {
    return engine::MakePrefab("PhasesDecorations", Build);
}

}  // namespace scene::DecorationSets
