/*
 * Lends out clones of one template, making a new one only when no earlier clone is free.
 * PoolInstances creates and records the clones, while this class decides which are free, going by
 * the active flag alone. That makes each SetActive call here a change of ownership as well as of
 * visibility.
 */
#include "game/Pool/ObjectPool.h"

#include "engine/core/Scene.h"

namespace Ferlo {

namespace {

bool Idle(const engine::GameObject& o) {
    return !o.ActiveSelf();
}

}  // namespace

ObjectPool::ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::RectTransform& parent)
    : instantiatedObjects(objectTemplate, parent) {
    for (int i = 0; i < initialSize; ++i) {
        if (engine::GameObject* made = CreateObject()) {
            // A clone left active would count as taken, and GetObject would never hand it out.
            made->SetActive(false);
        }
    }
}

engine::RectTransform& ObjectPool::CreatePoolContainer(engine::RectTransform& containerParent,
                                                       std::string poolContainerName) {
    engine::GameObject& owner = containerParent.GetGameObject();
    return owner.GetScene().CreateObject(std::move(poolContainerName), &owner).Transform();
}

engine::GameObject& ObjectPool::CreateTemplate(engine::RectTransform& parent,
                                               const engine::PrefabPtr& prefab) {
    engine::GameObject& owner = parent.GetGameObject();
    engine::GameObject& made = owner.GetScene().Instantiate(prefab, &owner);
    // Only ever cloned; an active template would take part in layout and drawing.
    made.SetActive(false);
    return made;
}

engine::GameObject* ObjectPool::CreateObject() {
    return instantiatedObjects.Make("ObjectPool");
}

engine::GameObject* ObjectPool::GetObject() {
    engine::GameObject* taken = instantiatedObjects.FirstIdle(Idle);
    if (!taken) {
        taken = CreateObject();
    }
    if (taken) {
        // This marks the instance as taken; without it the next call would return the same object
        // again.
        taken->SetActive(true);
    }
    return taken;
}

engine::GameObject* ObjectPool::GetObject(engine::RectTransform& newParent) {
    engine::GameObject* taken = GetObject();
    if (taken) {
        taken->SetParent(&newParent.GetGameObject(), false);
    }
    return taken;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject& obj) {
    obj.SetActive(false);
    // If the holder is gone, the object stays under its current parent, inactive and still free to
    // be taken.
    if (engine::RectTransform* holder = instantiatedObjects.Holder()) {
        obj.SetParent(&holder->GetGameObject(), false);
    }
}

void ObjectPool::ReturnAllObjectsToPool() {
    // Reparenting during the walk is harmless, because ForEach goes through the recorded list and
    // not the holder's children.
    instantiatedObjects.ForEach([this](engine::GameObject& o) { ReturnObjectToPool(o); });
}

void ObjectPool::DestroyAllObjects() {
    // The pool remains usable: the next GetObject finds nothing idle and clones the template
    // again.
    instantiatedObjects.DestroyAll();
}

int ObjectPool::CountInUse() const {
    int inUse = 0;
    // Destroyed instances are passed over by ForEach, so they do not count as in use.
    instantiatedObjects.ForEach([&inUse](const engine::GameObject& o) { inUse += Idle(o) ? 0 : 1; });
    return inUse;
}

}  // namespace Ferlo
