#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

// A seedable source of random numbers. Each scene has one (`scene.Service<Random>()`), seeded from the
// system at creation; tests seed it to make effects and decorations repeatable.
class Random {
  public:
    Random();
    explicit Random(uint32_t seed) : engine(seed) {}

    void Seed(uint32_t seed) { engine.seed(seed); }

    // A whole number in [min, max): the upper bound is excluded, and equal (or reversed) bounds give min.
    int Range(int min, int max);
    // A number in [min, max], both bounds included.
    float Range(float min, float max);
    // A number in [0, 1], both bounds included.
    float Value();
    // A direction of length 1, uniform over the angle.
    Vector2 OnUnitCircle();

  private:
    std::mt19937 engine;
};

}  // namespace engine
