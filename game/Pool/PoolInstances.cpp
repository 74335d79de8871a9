/*
 * Creates a pool's instances under its holder and keeps a handle to each. The constructor used
 * decides the source, a template object or a prefab, and Make works from that one.
 */
#include "game/Pool/PoolInstances.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Ferlo {

PoolInstances::PoolInstances(engine::GameObject& objectTemplate, engine::RectTransform& holder)
    : original(objectTemplate), holder(holder) {}

PoolInstances::PoolInstances(engine::PrefabPtr objectTemplate, engine::RectTransform& holder)
    : prefab(std::move(objectTemplate)), holder(holder) {}

engine::GameObject* PoolInstances::Make(const char* tag) {
    // Each constructor sets just one of the two; `original` is a handle, so it can become empty
    // later.
    const bool hasTemplate = prefab || original;
    if (!hasTemplate || !holder) {
        engine::Log::Error(std::string("[") + tag +
                           "] cannot make an instance: the template or the holder is gone");
        return nullptr;
    }
    engine::GameObject& parent = holder->GetGameObject();
    engine::Scene& scene = parent.GetScene();
    engine::GameObject& made =
        prefab ? scene.Instantiate(prefab, &parent) : scene.Instantiate(*original, &parent);
    instances.emplace_back(made);
    return &made;
}

void PoolInstances::DestroyAll() {
    ForEach([](engine::GameObject& o) { o.GetScene().Destroy(&o); });
    // Cleared only after the walk, since ForEach is iterating over this very list.
    instances.clear();
}

}  // namespace Ferlo
