#pragma once

#include "engine/core/Math.h"

namespace engine {

// One live particle, in the local space of its particle system's object.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float startSize = 1;
    float size = 1;
    Color startColor;
    Color color;
    float age = 0;
    float lifetime = 1;
};

}  // namespace engine
