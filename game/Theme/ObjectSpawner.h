#pragma once

#include <memory>

#include "engine/core/Prefab.h"
#include "game/Theme/ObjectPool.h"
#include "game/Theme/UIBaseBehaviour.h"

namespace Bramwick {

// Makes an object from its template at a steady rate, from a pool of its own whose idle objects stay under
// the spawner, transparent. It never counts or limits the objects alive: each gives itself back when its
// animation is over, so the rate alone bounds them. The first object comes on the first frame.
class ObjectSpawner : public UIBaseBehaviour {
  public:
    // Configured: what to make (its root carries a SpawnObject) and the seconds between two objects.
    engine::PrefabPtr spawnObjectTemplate;
    float spawnRate = 1;

    // State.
    std::unique_ptr<ObjectPool> spawnObjectPool;
    float timer = 0;

  protected:
    void Start() override;
    void Update() override;
    // Takes an object from the pool (it stays under the spawner) and tells it it was spawned.
    virtual void SpawnObject();
};

}  // namespace Bramwick
