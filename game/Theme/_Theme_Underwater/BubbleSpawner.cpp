/*
 * Each call picks one group centre below the rectangle and places a random number of pooled
 * bubbles around it.
 */
#include "game/Theme/_Theme_Underwater/BubbleSpawner.h"

#include "engine/core/Scene.h"
#include "engine/fx/Random.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

void BubbleSpawner::SpawnObject() {
    engine::Random& random = GetScene().Service<engine::Random>();
    const int count = random.Range(minBubbleGroupSize, maxBubbleGroupSize);
    const engine::Vector2 size{RectT().Width(), RectT().Height()};
    const engine::Vector2 centre{random.Range(-size.x / 2, size.x / 2), -size.y / 2 - 2 * maxBubbleOffset};
    for (int i = 0; i < count; ++i) {
        const float offset = random.Range(minBubbleOffset, maxBubbleOffset);
        // The type needs its namespace here, since the plain name means this class's method.
        const engine::Vector2 direction = Bramwick::SpawnObject::RandomDirection(random);
        Bramwick::SpawnObject* bubble = spawnObjectPool->GetObject<Bramwick::SpawnObject>();
        // A pool that yields nothing ends the group early.
        if (!bubble) {
            return;
        }
        // Position comes before Spawned, which reads x as the centre of the bubble's sway.
        bubble->RectT().SetAnchoredPosition(centre + direction * offset);
        bubble->Spawned();
    }
}

}  // namespace Bramwick::Tilecraft
