#pragma once

#include "engine/core/Math.h"
#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A soft circle that drifts a little way in a random direction while its colour slides between two blends
// of the theme's pair of colours; it fades in as it sets off and out at the end.
class CircleImage : public SpawnObject {
  public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    // Configured.
    engine::Color color1 = engine::Color::White();
    engine::Color color2 = engine::Color::White();
    Range sizeRange{100, 200};
    // How far it drifts over its life.
    Range speedRange{50, 100};
    Range durationRange{4, 8};

    void Spawned() override;

  private:
    float Draw(Range range) const;
};

}  // namespace Bramwick::Tilecraft
