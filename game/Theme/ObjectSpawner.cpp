/*
 * Counts a timer down by the frame time and, when it runs out, takes a pooled object and calls
 * Spawned() on it.
 */
#include "game/Theme/ObjectSpawner.h"

#include "engine/core/Time.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick {

void ObjectSpawner::Start() {
    spawnObjectPool = std::make_unique<ObjectPool>(spawnObjectTemplate, 0, RectT(),
                                                   ObjectPool::PoolBehaviour::Transparency);
}

void ObjectSpawner::Update() {
    timer -= GetTime().DeltaTime();
    if (timer <= 0) {
        SpawnObject();
        // Restarting from the full rate drops any overshoot: at rate 1 with 0.4 s frames, objects
        // come 1.2 s apart.
        timer = spawnRate;
    }
}

void ObjectSpawner::SpawnObject() {
    if (Bramwick::SpawnObject* spawned = spawnObjectPool->GetObject<Bramwick::SpawnObject>()) {
        spawned->Spawned();
    }
}

}  // namespace Bramwick
