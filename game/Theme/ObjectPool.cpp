/*
 * Keeps instances of one template for reuse, hiding them between uses instead of destroying them.
 * GetObject takes an idle instance or creates one, shows it and marks it as out;
 * ReturnObjectToPool moves it back under the holder, hides it and marks it idle. The PoolObject
 * component on each instance carries that mark and the link to its pool. Depending on
 * poolBehaviour, hiding means deactivating the object or making its CanvasGroup transparent and
 * unresponsive.
 */
#include "game/Theme/ObjectPool.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Theme/PoolObject.h"

namespace Bramwick {

namespace {

constexpr const char* Tag = "ObjectPool";

PoolObject* PoolObjectOf(const engine::GameObject& object) {
    return object.GetComponent<PoolObject>();
}

// An object without a PoolObject component is never idle, so it is not handed out and CountInUse
// counts it as in use.
bool Idle(const engine::GameObject& object) {
    const PoolObject* poolObject = PoolObjectOf(object);
    return poolObject && poolObject->isInPool;
}

}  // namespace

ObjectPool::ObjectPool(engine::PrefabPtr objectTemplate, int initialSize, engine::RectTransform& parent,
                       PoolBehaviour poolBehaviour)
    : poolObjects(std::move(objectTemplate), parent), poolBehaviour(poolBehaviour) {
    Fill(initialSize);
}

ObjectPool::ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::RectTransform& parent,
                       PoolBehaviour poolBehaviour)
    : poolObjects(objectTemplate, parent), poolBehaviour(poolBehaviour) {
    Fill(initialSize);
}

void ObjectPool::Fill(int initialSize) {
    for (int i = 0; i < initialSize; ++i) {
        CreateObject();
    }
}

PoolObject* ObjectPool::CreateObject() {
    engine::GameObject* made = poolObjects.Make(Tag);
    if (!made) {
        return nullptr;
    }
    auto& poolObject = made->AddComponent<PoolObject>();
    // This link lets the GameObject overload of ReturnObjectToPool find the owning pool.
    poolObject.pool = this;
    if (poolBehaviour == PoolBehaviour::Transparency) {
        // A copy of an inactive template object comes out inactive; these instances are always active.
        made->SetActive(true);
        // Has to be set before the return below, because Hide works through this group and does
        // nothing without one.
        engine::CanvasGroup* group = made->GetComponent<engine::CanvasGroup>();
        poolObject.canvasGroup = group ? group : &made->AddComponent<engine::CanvasGroup>();
    }
    // A new instance starts out hidden and idle, whether it comes from Fill or from GetObject,
    // which then shows it like a reused one.
    ReturnObjectToPool(poolObject);
    return &poolObject;
}

engine::GameObject* ObjectPool::GetObject(bool& instantiated) {
    engine::GameObject* taken = poolObjects.FirstIdle(Idle);
    // True whenever no idle instance was found, even if creation then fails and null is returned.
    // With two instances, both out, a third request creates one and sets this to true.
    instantiated = taken == nullptr;
    PoolObject* poolObject = taken ? PoolObjectOf(*taken) : CreateObject();
    if (!poolObject) {
        return nullptr;
    }
    Show(*poolObject);
    poolObject->isInPool = false;
    return &poolObject->GetGameObject();
}

engine::GameObject* ObjectPool::GetObject() {
    bool instantiated = false;
    return GetObject(instantiated);
}

// The other overloads leave the instance under the parent it already has.
engine::GameObject* ObjectPool::GetObject(engine::RectTransform& newParent) {
    engine::GameObject* taken = GetObject();
    if (taken) {
        taken->SetParent(&newParent.GetGameObject(), false);
    }
    return taken;
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
    // Without a holder the object stays under its current parent but is still hidden and marked
    // idle.
    if (engine::RectTransform* parent = poolObjects.Holder()) {
        poolObject.GetGameObject().SetParent(&parent->GetGameObject(), false);
    }
    Hide(poolObject);
    poolObject.isInPool = true;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject& object) {
    PoolObject* poolObject = PoolObjectOf(object);
    if (!poolObject) {
        engine::Log::Warning("[ObjectPool] ReturnToPool: The gameObject " + object.Name() +
                             " does not belong to any pool.");
        return;
    }
    if (!poolObject->pool) {
        engine::Log::Warning("poolObject.pool是空：  " + object.Name());
        return;
    }
    // Goes to the pool that made the object, which need not be the one this was called on.
    poolObject->pool->ReturnObjectToPool(*poolObject);
}

// Instances already idle go through the same steps again and stay idle.
void ObjectPool::ReturnAllObjectsToPool() {
    poolObjects.ForEach([this](engine::GameObject& o) {
        if (PoolObject* poolObject = PoolObjectOf(o)) {
            ReturnObjectToPool(*poolObject);
        }
    });
}

engine::RectTransform& ObjectPool::CreatePoolContainer(engine::RectTransform& parent, std::string name) {
    engine::GameObject& owner = parent.GetGameObject();
    engine::GameObject& container = owner.GetScene().CreateObject(std::move(name), &owner);
    container.SetActive(false);
    return container.Transform();
}

int ObjectPool::CountInUse() const {
    int inUse = 0;
    poolObjects.ForEach([&inUse](const engine::GameObject& o) { inUse += Idle(o) ? 0 : 1; });
    return inUse;
}

void ObjectPool::Show(PoolObject& poolObject) const {
    if (poolBehaviour == PoolBehaviour::Activation) {
        poolObject.GetGameObject().SetActive(true);
    } else if (engine::CanvasGroup* group = poolObject.canvasGroup.Get()) {
        group->SetAlpha(1);
        // Alpha alone would leave an invisible object still reacting to input, so Show and Hide
        // change all three settings together.
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void ObjectPool::Hide(PoolObject& poolObject) const {
    if (poolBehaviour == PoolBehaviour::Activation) {
        poolObject.GetGameObject().SetActive(false);
    } else if (engine::CanvasGroup* group = poolObject.canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

}  // namespace Bramwick
