/*
 * Of looks for a trail on the spawner's object and otherwise adds one, builds its pool under the
 * spawner and samples the droplet colour. TakeDroplet and ReturnDroplet then move droplets between
 * that pool and the drops sharing it.
 */
#include "game/Theme/_Theme_Rain/RainDropTrail.h"

#include "engine/ui/Graphic.h"
#include "game/Theme/PoolObject.h"

namespace Bramwick::Tilecraft {

// The template counts only when the trail is created; later calls for the same spawner return the
// existing trail whatever they pass.
RainDropTrail& RainDropTrail::Of(engine::RectTransform& spawner, const engine::PrefabPtr& dropletTemplate) {
    engine::GameObject& owner = spawner.GetGameObject();
    if (RainDropTrail* trail = owner.GetComponent<RainDropTrail>()) {
        return *trail;
    }
    auto& trail = owner.AddComponent<RainDropTrail>();
    trail.rainDropPool =
        std::make_unique<ObjectPool>(dropletTemplate, 1, spawner, ObjectPool::PoolBehaviour::Transparency);
    const auto& made = trail.rainDropPool->PoolObjects();
    // Sampled before any fade has run on the droplet; without a droplet or a graphic the colour
    // stays white.
    if (const engine::Graphic* graphic =
            made.empty() || !made[0] ? nullptr : made[0]->GetComponent<engine::Graphic>()) {
        trail.dropletColor = graphic->Color();
    }
    return trail;
}

engine::GameObject* RainDropTrail::TakeDroplet() {
    engine::GameObject* droplet = rainDropPool->GetObject();
    if (engine::Graphic* graphic = droplet ? droplet->GetComponent<engine::Graphic>() : nullptr) {
        graphic->SetColor(dropletColor);
    }
    return droplet;
}

void RainDropTrail::ReturnDroplet(engine::GameObject& droplet) {
    if (PoolObject* poolObject = droplet.GetComponent<PoolObject>()) {
        rainDropPool->ReturnObjectToPool(*poolObject);
    }
}

}  // namespace Bramwick::Tilecraft
