/*
 * Makes the winter decoration set as a prefab whose builder prepares the root, describes one
 * glowing white flake and hands that flake to a spawner as its template. The size, duration and
 * sway ranges are set on the template before the spawner gets it.
 */
#include "engine/core/Scene.h"
#include "engine/fx/AnimationCurve.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/_Theme_Winter/SnowFlake.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::ObjectSpawner;
using Bramwick::Tilecraft::SnowFlake;
using Kit = DecorationKit;

// Soft snow falls and sways; the big flakes, nearer, fall faster and swing wider.
void Build(engine::GameObject& root) {
    Kit::Root(root, 0.75f);
    auto flake = Kit::Item<SnowFlake>("Flake", Kit::Shapes(root).Glow(48), engine::Color::White(), {16, 16},
                                      [](SnowFlake& f) {
                                          f.minSize = 8;
                                          f.maxSize = 28;
                                          // A duration is a time, so 9 is the quickest and 18 the
                                          // slowest.
                                          f.minDuration = 9;
                                          f.maxDuration = 18;
                                          f.minSwayAmount = 12;
                                          f.maxSwayAmount = 40;
                                          f.minSwayDuration = 2.5f;
                                          f.maxSwayDuration = 5;
                                          // Goes from 0 to 1, slow at both ends, so a swing turns
                                          // round gently instead of jerking.
                                          f.swayAnimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
                                      });
    Kit::Spawner<ObjectSpawner>(root, "Snow", flake, 0.2f);
}

}  // namespace

engine::PrefabPtr Winter() {
    return engine::MakePrefab("WinterDecorations", Build);
}

}  // namespace scene::DecorationSets
