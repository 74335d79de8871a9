/*
 * Builds a backdrop of large, faint circles: a circle prefab carries the ranges for size, speed
 * and duration and the two colours, and a spawner on the prepared root is given that prefab.
 */
#include "engine/core/Scene.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/_Theme_Circles/CircleImage.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::ObjectSpawner;
using Bramwick::Tilecraft::CircleImage;
using Kit = DecorationKit;

// Large soft circles drift a little way and slowly change colour, overlapping like light through glass.
void Build(engine::GameObject& root) {
    Kit::Root(root, 1);
    auto circle = Kit::Item<CircleImage>("Circle", Kit::Shapes(root).Glow(256), engine::Color::White(),
                                         {200, 200}, [](CircleImage& c) {
                                             // Both colours are mostly transparent so that
                                             // overlapping circles show through one another: two
                                             // layers at 0.22 together cover about 0.39.
                                             c.color1 = {0.86f, 0.72f, 1, 0.22f};
                                             c.color2 = {0.55f, 0.72f, 1, 0.14f};
                                             c.sizeRange = {180, 460};
                                             c.speedRange = {60, 180};
                                             c.durationRange = {8, 14};
                                         });
    Kit::Spawner<ObjectSpawner>(root, "Circles", circle, 1.4f);
}

}  // namespace

// Build runs for each instance of the prefab, so the circle prefab and its spawner are set up anew
// for each backdrop.
engine::PrefabPtr Circles() {
    return engine::MakePrefab("CirclesDecorations", Build);
}

}  // namespace scene::DecorationSets
