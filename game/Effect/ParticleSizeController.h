#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

namespace Ferlo {

// Fits a particle effect's emission box to the cell it sits in: the box follows the scale the cell was
// given, so a small cell bursts from a small area.
class ParticleSizeController : public engine::Component {
  public:
    // Configured.
    engine::Handle<engine::ParticleSystem> particleSystem;

    void SetBoxSize();
};

}  // namespace Ferlo
