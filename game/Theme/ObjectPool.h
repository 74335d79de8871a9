#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "game/Pool/PoolInstances.h"

namespace Bramwick {

class PoolObject;

// Reuses the objects of the theme backgrounds and lists. Every instance carries a PoolObject that says
// whether it is idle; an idle instance waits under the pool's parent, either deactivated or, for objects
// whose animations must keep running, still active but transparent and deaf to the pointer. Instances are
// never destroyed by the pool; it only grows.
//
// The pool is an object of the scene's kind so that its instances can tell when it is gone.
class ObjectPool : public engine::Object {
  public:
    enum class PoolBehaviour { Activation = 0, Transparency = 1 };

    ObjectPool(engine::PrefabPtr objectTemplate, int initialSize, engine::RectTransform& parent,
               PoolBehaviour poolBehaviour);
    // Copies of a template object built by a prefab.
    ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::RectTransform& parent,
               PoolBehaviour poolBehaviour);

    // A new idle instance, recorded after the others. Null (and logged) when the template or the parent is
    // gone.
    PoolObject* CreateObject();

    // The first idle instance in creation order, shown and marked in use; when none is idle a new one, and
    // `instantiated` says so.
    engine::GameObject* GetObject(bool& instantiated);
    engine::GameObject* GetObject();
    // The same, moved under `newParent` with its local values.
    engine::GameObject* GetObject(engine::RectTransform& newParent);
    template <class T>
    T* GetObject(bool& instantiated) {
        return Typed<T>(GetObject(instantiated));
    }
    template <class T>
    T* GetObject() {
        return Typed<T>(GetObject());
    }
    template <class T>
    T* GetObject(engine::RectTransform& newParent) {
        return Typed<T>(GetObject(newParent));
    }

    // Moves the instance back under the pool's parent, hides it and marks it idle.
    void ReturnObjectToPool(PoolObject& poolObject);
    // Returns an object to the pool it came from; an object of no pool is logged and left as it is.
    static void ReturnObjectToPool(engine::GameObject& object);
    // Every instance, idle ones included, in creation order.
    void ReturnAllObjectsToPool();

    // A new inactive object called `name` under `parent`, to hold idle instances.
    static engine::RectTransform& CreatePoolContainer(engine::RectTransform& parent, std::string name);

    // Every instance made so far, in creation order.
    const std::vector<engine::Handle<engine::GameObject>>& PoolObjects() const {
        return poolObjects.Instances();
    }
    PoolBehaviour Behaviour() const { return poolBehaviour; }
    // Instances taken and not given back.
    int CountInUse() const;

  private:
    template <class T>
    static T* Typed(engine::GameObject* taken) {
        return taken ? taken->GetComponent<T>() : nullptr;
    }
    void Show(PoolObject& poolObject) const;
    void Hide(PoolObject& poolObject) const;
    void Fill(int initialSize);

    Ferlo::PoolInstances poolObjects;
    PoolBehaviour poolBehaviour;
};

}  // namespace Bramwick
