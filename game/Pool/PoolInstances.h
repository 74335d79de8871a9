#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"

namespace Ferlo {

// What every pool of the game keeps: the template it copies, the holder idle instances wait under, and every
// instance it has made, in creation order. Pools differ only in how they tell an idle instance from one in
// use and in how they show and hide one, so each builds its own rules on this.
class PoolInstances {
  public:
    // Copies of a template object (cloned through the prefab that built it, its rectangle included).
    PoolInstances(engine::GameObject& objectTemplate, engine::RectTransform& holder);
    // Objects built by a prefab.
    PoolInstances(engine::PrefabPtr objectTemplate, engine::RectTransform& holder);

    // A new instance under the holder, with its local values, recorded after the others. Null (and logged
    // with the pool's tag) when the template or the holder has been destroyed.
    engine::GameObject* Make(const char* tag);

    // The first instance in creation order for which `isIdle` holds, or null.
    template <class IsIdle>
    engine::GameObject* FirstIdle(IsIdle isIdle) const {
        for (const auto& instance : instances) {
            if (engine::GameObject* o = instance.Get(); o && isIdle(*o)) {
                return o;
            }
        }
        return nullptr;
    }
    // Calls `visit` on every instance that still exists, in creation order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& instance : instances) {
            if (engine::GameObject* o = instance.Get()) {
                visit(*o);
            }
        }
    }

    const std::vector<engine::Handle<engine::GameObject>>& Instances() const { return instances; }
    engine::RectTransform* Holder() const { return holder.Get(); }
    // Destroys every instance and forgets them.
    void DestroyAll();

  private:
    engine::Handle<engine::GameObject> original;
    engine::PrefabPtr prefab;
    engine::Handle<engine::RectTransform> holder;
    std::vector<engine::Handle<engine::GameObject>> instances;
};

}  // namespace Ferlo
