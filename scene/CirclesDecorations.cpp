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

// Large clear-edged circles drift a little way and slowly change colour, overlapping like light through
// glass: a dozen or so on screen at once, each plain to see against the dark violet, none bright enough to
// compete with the wheel.
void Build(engine::GameObject& root) {
    Kit::Root(root, 1);
    auto circle = Kit::Item<CircleImage>("Circle", Kit::Shapes(root).Disc(256), engine::Color::White(),
                                         {200, 200}, [](CircleImage& c) {
                                             c.color1 = {0.86f, 0.72f, 1, 0.2f};
                                             c.color2 = {0.55f, 0.72f, 1, 0.12f};
                                             c.sizeRange = {160, 420};
                                             c.speedRange = {60, 180};
                                             c.durationRange = {8, 14};
                                         });
    Kit::Spawner<ObjectSpawner>(root, "Circles", circle, 0.8f);
}

}  // namespace

// Build runs for each instance of the prefab, so the circle prefab and its spawner are set up anew
// for each backdrop.
engine::PrefabPtr Circles() {
    return engine::MakePrefab("CirclesDecorations", Build);
}

}  // namespace scene::DecorationSets
