#pragma once

#include "game/Theme/_Theme_Night/StarImage.h"

namespace Bramwick::Tilecraft {

// A shooting star: it appears at a random place at full size and streaks down to the left, then shrinks
// away while fading out.
class StarMove : public StarImage {
  public:
    // How far a shooting star travels before it vanishes.
    static constexpr engine::Vector2 Travel{-1500, -500};

    void Spawned() override;
};

}  // namespace Bramwick::Tilecraft
