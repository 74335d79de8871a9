/*
 * Builds the autumn backdrop as a prefab whose build step prepares tinted leaf sprites, wraps them
 * in a leaf prefab and hands that to a spawner. The sprites are made once per backdrop and copied
 * into the leaf prefab's builder, so new leaves reuse the same textures instead of tinting their
 * own.
 */
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/Theme/_Theme_Autumn/LeafImage.h"
#include "scene/DecorationKit.h"
#include "scene/DecorationSets.h"

namespace scene::DecorationSets {

namespace {

using Bramwick::ObjectSpawner;
using Bramwick::Tilecraft::LeafImage;
using engine::Color;
using Kit = DecorationKit;

// Amber, red, gold and russet.
const Color LeafColours[] = {Color::FromHex(0xF4A340), Color::FromHex(0xD9573B), Color::FromHex(0xF2C94C),
                             Color::FromHex(0xA8452A)};

// Two leaf sizes in four colours give eight sprites, the four large ones first.
std::vector<engine::Sprite> Leaves(engine::GameObject& root) {
    engine::ShapeTextures& shapes = Kit::Shapes(root);
    std::vector<engine::Sprite> leaves;
    for (const engine::TexturePtr& shape : {shapes.Leaf(50, 100), shapes.Leaf(44, 88)}) {
        for (Color colour : LeafColours) {
            engine::Sprite leaf;
            leaf.texture = shapes.Tinted(shape, colour);
            leaves.push_back(leaf);
        }
    }
    return leaves;
}

// Leaves of four colours drift down, rocking as they fall; the small ones, further away, fall slower.
void Build(engine::GameObject& root) {
    Kit::Root(root, 0.7f);
    std::vector<engine::Sprite> leaves = Leaves(root);
    // The sprites are captured by value because the prefab can build leaves after this function
    // has returned and its local vector is gone.
    auto leaf = engine::MakePrefab("Leaf", [leaves](engine::GameObject& item) {
        item.Transform().SetSizeDelta({100, 100});
        auto& falling = item.AddComponent<LeafImage>();
        engine::GameObject& picture = SceneKit::Child(item, "Picture");
        // The picture starts without a texture; the eight sprites are handed to the leaf component
        // beside the image they are meant for.
        falling.image = &Kit::Picture(picture, nullptr, Color::White());
        falling.leafSprites = leaves;
        falling.minScale = 0.45f;
        falling.maxScale = 1;
        falling.rotationAmount = 22;
        falling.rotationDuration = 1.6f;
        falling.fallDuration = 11;
        falling.fallOffset = 260;
    });
    Kit::Spawner<ObjectSpawner>(root, "Leaves", leaf, 1.2f);
}

}  // namespace

engine::PrefabPtr Autumn() {
    return engine::MakePrefab("AutumnDecorations", Build);
}

}  // namespace scene::DecorationSets
