/*
 * Makes the emission box 11 units a side times the parent's local scale: 0.5 gives 5.5. Without a
 * parent the scale counts as 1.
 */
#include "game/Effect/ParticleSizeController.h"

#include "engine/core/RectTransform.h"

namespace Ferlo {

void ParticleSizeController::SetBoxSize() {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) {
        return;
    }
    const engine::RectTransform* parent = system->Transform().Parent();
    const engine::Vector3 scale = parent ? parent->LocalScale() : engine::Vector3{1, 1, 1};
    system->shape.scale = {11 * scale.x, 11 * scale.y, 0};
}

}  // namespace Ferlo
