#include "game/Pool/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Ferlo {

ObjectPool::ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::RectTransform& parent)
    : objectTemplate(objectTemplate), parent(parent) {
    for (int i = 0; i < initialSize; ++i) {
        if (engine::GameObject* made = CreateObject()) {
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
    if (!objectTemplate || !parent) {
        engine::Log::Error("[ObjectPool] cannot make an instance: the template or the holder is gone");
        return nullptr;
    }
    engine::GameObject& holder = parent->GetGameObject();
    engine::GameObject& made = holder.GetScene().Instantiate(*objectTemplate, &holder);
    instantiatedObjects.emplace_back(made);
    return &made;
}

engine::GameObject* ObjectPool::GetObject() {
    for (const auto& instance : instantiatedObjects) {
        if (engine::GameObject* o = instance.Get(); o && !o->ActiveSelf()) {
            o->SetActive(true);
            return o;
        }
    }
    engine::GameObject* made = CreateObject();
    if (made) {
        made->SetActive(true);
    }
    return made;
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
    if (parent) {
        obj.SetParent(&parent->GetGameObject(), false);
    }
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (const auto& instance : instantiatedObjects) {
        if (engine::GameObject* o = instance.Get()) {
            ReturnObjectToPool(*o);
        }
    }
}

void ObjectPool::DestroyAllObjects() {
    for (const auto& instance : instantiatedObjects) {
        if (engine::GameObject* o = instance.Get()) {
            o->GetScene().Destroy(o);
        }
    }
    instantiatedObjects.clear();
}

int ObjectPool::CountInUse() const {
    int inUse = 0;
    for (const auto& instance : instantiatedObjects) {
        if (const engine::GameObject* o = instance.Get(); o && o->ActiveSelf()) {
            ++inUse;
        }
    }
    return inUse;
}

}  // namespace Ferlo
