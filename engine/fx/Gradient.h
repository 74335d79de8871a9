#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A colour that varies over [0, 1]: colour keys give the red, green and blue, alpha keys the opacity, each
// blended linearly between neighbouring keys and held at the ends. No colour keys read white; no alpha keys
// read opaque.
class Gradient {
  public:
    struct ColorKey {
        engine::Color color;  // its alpha is not used
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    // One colour (with its alpha) everywhere.
    static Gradient Solid(engine::Color color);
    // From one colour at 0 to another at 1, alpha included.
    static Gradient Between(engine::Color from, engine::Color to);

    engine::Color Evaluate(float time) const;

    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }

  private:
    std::vector<ColorKey> colorKeys;  // ascending time
    std::vector<AlphaKey> alphaKeys;  // ascending time
};

}  // namespace engine
