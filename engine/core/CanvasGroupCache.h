#pragma once

#include <cstdint>

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// What the canvas groups above an object add up to, walked again only after some group in the scene changed
// (Scene::GroupVersion), so asking every frame costs a comparison.
class CanvasGroupCache {
  public:
    const CanvasGroup::Effect& Get(const GameObject& object) {
        const uint64_t current = object.GetScene().GroupVersion();
        if (current != version) {
            effect = CanvasGroup::Resolve(object);
            version = current;
        }
        return effect;
    }

  private:
    uint64_t version = 0;
    CanvasGroup::Effect effect;
};

}  // namespace engine
