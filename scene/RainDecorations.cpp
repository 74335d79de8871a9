/*
 * Assembles the rain theme's decorations: three prefabs for clouds, streaks and sliding drops,
 * each handed to a spawner of its own. Textures are made once, while Build runs, and captured by
 * the prefabs' setup functions, so the items spawned from a prefab share them. The setup functions
 * only set looks and ranges; the movement belongs to the CloudImage, RainDropFast and RainDropSlow
 * components they configure.
 */
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/_Theme_Rain/CloudImage.h"
#include "game/Theme/_Theme_Rain/RainDropFast.h"
#include "game/Theme/_Theme_Rain/RainDropSlow.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::ObjectSpawner;
using Bramwick::Tilecraft::CloudImage;
using Bramwick::Tilecraft::RainDropFast;
using Bramwick::Tilecraft::RainDropSlow;
using engine::Color;
using Kit = DecorationKit;

// One tint for everything here; the parts differ only in alpha, from 0.2 for clouds to 0.42 for
// sliding drops.
constexpr Color Mist{0.86f, 0.92f, 1, 1};

engine::PrefabPtr Cloud(engine::GameObject& root) {
    engine::ShapeTextures& shapes = Kit::Shapes(root);
    std::vector<engine::Sprite> clouds;
    for (const engine::TexturePtr& shape :
         {shapes.Cloud(560, 240), shapes.Cloud(420, 190), shapes.Cloud(700, 280)}) {
        engine::Sprite cloud;
        cloud.texture = shape;
        clouds.push_back(cloud);
    }
    // The item gets no texture of its own, because its shapes go in as the list of sprites below.
    return Kit::Item<CloudImage>("Cloud", nullptr, Mist.WithAlpha(0.2f), {560, 240}, [clouds](CloudImage& c) {
        c.cloudSprites = clouds;
        c.minDuration = 70;
        c.maxDuration = 95;
    });
}

// A streak of rain, its bright end leading downwards.
engine::PrefabPtr Streak(engine::GameObject& root) {
    return engine::MakePrefab("Rain", [texture = Kit::Shapes(root).Streak(150, 6)](engine::GameObject& item) {
        item.Transform().SetSizeDelta({150, 5});
        item.Transform().SetPivot({0, 0.5f});
        // The texture lies along the x axis with its pivot at the left end. A quarter turn
        // anticlockwise stands it upright with that end at the bottom, so the pivot marks the
        // leading tip of the streak.
        item.Transform().SetLocalEulerZ(90);
        Kit::Picture(item, texture, Mist.WithAlpha(0.32f));
        auto& drop = item.AddComponent<RainDropFast>();
        drop.minDuration = 0.75f;
        drop.maxDuration = 1.1f;
        drop.minScale = 0.6f;
        drop.maxScale = 1.1f;
    });
}

// A drop running down the glass, leaving droplets behind.
engine::PrefabPtr SlidingDrop(engine::GameObject& root) {
    engine::ShapeTextures& shapes = Kit::Shapes(root);
    engine::TexturePtr droplet = shapes.Disc(24);
    return engine::MakePrefab("Drop", [texture = shapes.Drop(40, 52), droplet](engine::GameObject& item) {
        // The texture is 40 by 52, so keeping its aspect stops the drop from being squashed if its
        // rectangle has other proportions.
        Kit::Picture(item, texture, Mist.WithAlpha(0.42f)).SetPreserveAspect(true);
        auto& drop = item.AddComponent<RainDropSlow>();
        drop.minSize = 26;
        drop.maxSize = 42;
        drop.minDuration = 9;
        drop.maxDuration = 15;
        drop.shrinkRate = 1.4f;
        drop.minShrinkSize = 14;
        drop.rainDropStayDuration = 1;
        drop.rainDropFadeDuration = 2;
        drop.rainDropSpacing = 0.45f;
        drop.rainDropScaleDown = 0.32f;
        drop.rainDropOffset = 5;
        // The trail is a prefab inside a prefab. It holds its own reference to the droplet
        // texture, which therefore outlives the function that made it.
        drop.rainDropTemplate = engine::MakePrefab("Droplet", [droplet](engine::GameObject& trail) {
            Kit::Picture(trail, droplet, Mist.WithAlpha(0.32f));
        });
    });
}

// Pale clouds drift by, rain streaks fall and a few drops run down the glass.
void Build(engine::GameObject& root) {
    Kit::Root(root, 0.85f);
    // The spawners are added from back to front: clouds, then falling streaks, then the drops on
    // the glass.
    Kit::Spawner<ObjectSpawner>(root, "Clouds", Cloud(root), 11);
    Kit::Spawner<ObjectSpawner>(root, "Rain", Streak(root), 0.1f);
    Kit::Spawner<ObjectSpawner>(root, "Drops", SlidingDrop(root), 2.2f);
}

}  // namespace

engine::PrefabPtr Rain() {
    // Only the function is stored here; the textures and spawners come into being when the prefab
    // is instantiated and Build runs.
    return engine::MakePrefab("RainDecorations", Build);
}

}  // namespace scene::DecorationSets
