#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

namespace Ferlo {

// Spreads particles evenly around the edge of the particle effect's rectangle once, before the first frame:
// equal steps along the perimeter, clockwise from the top-left corner.
class UniformRectEdgeEmitter : public engine::Component {
  public:
    // Configured.
    engine::Handle<engine::ParticleSystem> particleSystem;
    int totalParticles = 80;

    // Taken from the effect's rectangle when it starts.
    float rectWidth = 0;
    float rectHeight = 0;

    // The point `distance` along the edge of a `width` x `height` rectangle centred on the origin, walking
    // clockwise from the top-left corner.
    static engine::Vector2 PointOnEdge(float width, float height, float distance);

  protected:
    void Start() override;
};

}  // namespace Ferlo
