#include "engine/fx/Random.h"

namespace engine {

Random::Random() : engine(std::random_device{}()) {}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

float Random::Value() {
    // Dividing by the largest draw (not one past it) lets both ends of [0, 1] come up.
    return float(double(engine()) / double(std::mt19937::max()));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 Random::OnUnitCircle() {
    float angle = Range(0.0f, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
