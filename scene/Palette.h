#pragma once

#include "engine/core/Math.h"

namespace scene {

// The default look of the game screen's controls, shared by everything the scene builds on it.
struct Palette {
    // Light round buttons and discs over the background.
    static constexpr engine::Color ButtonFace{1, 1, 1, 0.84f};
    // Letters and icons on the light faces (contrast above 10:1 on white).
    static constexpr engine::Color Ink{0.17f, 0.19f, 0.26f, 1};
    // Badges, panels and accents in the default theme's blue.
    static constexpr engine::Color Accent{0.23f, 0.48f, 0.84f, 1};
    // Dark badge behind prices (white text on it stays above 4.5:1 even over a light background).
    static constexpr engine::Color PriceBadge{0.13f, 0.15f, 0.22f, 0.9f};
};

}  // namespace scene
