#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "scene/SceneKit.h"

namespace scene {

// What every decoration set is made of: a root over the whole background, spawners stretched over it,
// and items that are a soft picture carrying their decoration.
class DecorationKit {
  public:
    // Makes `root` the background of a decoration set: stretched over its parent, everything in it drawn at
    // `alpha` (calm enough to play over) and never taking a tap.
    static void Root(engine::GameObject& root, float alpha);

    // A spawner S stretched over `parent`, making `item` every `rate` seconds.
    template <class S>
    static S& Spawner(engine::GameObject& parent, const char* name, engine::PrefabPtr item, float rate) {
        engine::GameObject& object = SceneKit::Stretched(parent, name);
        S& spawner = object.AddComponent<S>();
        spawner.spawnObjectTemplate = std::move(item);
        spawner.spawnRate = rate;
        return spawner;
    }

    // An item: a picture of `texture` in `color` at `size`, carrying the decoration D set up by `configure`.
    template <class D>
    static engine::PrefabPtr Item(std::string name, engine::TexturePtr texture, engine::Color color,
                                  engine::Vector2 size, std::function<void(D&)> configure) {
        return engine::MakePrefab(std::move(name), [=](engine::GameObject& root) {
            root.Transform().SetSizeDelta(size);
            Picture(root, texture, color);
            configure(root.AddComponent<D>());
        });
    }

    // A picture that takes no taps.
    static engine::Image& Picture(engine::GameObject& object, engine::TexturePtr texture,
                                  engine::Color color);
    static engine::ShapeTextures& Shapes(engine::GameObject& object);
};

}  // namespace scene
