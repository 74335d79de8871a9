#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "game/Pool/PoolInstances.h"

namespace Ferlo {

// Reuses scene objects cloned from one template. An instance is in use exactly while it is active: taking
// one activates it, giving it back deactivates it and parks it under the holder. The pool only grows; it
// never hands objects back to the scene except through DestroyAllObjects.
//
// The template must have been built by a prefab (scene.Instantiate), because cloning runs that prefab.
// A user must not deactivate a taken instance itself: an inactive instance counts as free.
class ObjectPool {
  public:
    ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::RectTransform& parent);

    // A new empty object called `poolContainerName` under `containerParent`, to hold idle instances.
    static engine::RectTransform& CreatePoolContainer(engine::RectTransform& containerParent,
                                                      std::string poolContainerName);

    // An inactive object built by `prefab` under `parent`, made to be the template of a pool.
    static engine::GameObject& CreateTemplate(engine::RectTransform& parent, const engine::PrefabPtr& prefab);

    // The first free instance in creation order, or a new one; active on return. Null (and logged) only
    // when the template or the holder has been destroyed.
    engine::GameObject* GetObject();
    // The same, moved under `parent` with its local placement kept (appended as the last child).
    engine::GameObject* GetObject(engine::RectTransform& parent);
    template <class T>
    T* GetObject() {
        engine::GameObject* taken = GetObject();
        return taken ? taken->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetObject(engine::RectTransform& parent) {
        engine::GameObject* taken = GetObject(parent);
        return taken ? taken->GetComponent<T>() : nullptr;
    }

    void ReturnObjectToPool(engine::GameObject& obj);
    // Every instance, idle ones included, in creation order.
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();
    // A new clone of the template under the holder, recorded as an instance; left as the clone came out.
    engine::GameObject* CreateObject();

    // Every instance made so far, in creation order.
    const std::vector<engine::Handle<engine::GameObject>>& InstantiatedObjects() const {
        return instantiatedObjects.Instances();
    }
    // Instances taken and not given back.
    int CountInUse() const;

  private:
    PoolInstances instantiatedObjects;
};

}  // namespace Ferlo
