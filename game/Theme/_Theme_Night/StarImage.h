#pragma once

#include "game/Theme/SpawnObject.h"

namespace Bramwick::Tilecraft {

// A star that twinkles at a random place: it grows out of nothing while fading in, then shrinks away while
// fading out, each over the same random duration.
class StarImage : public SpawnObject {
  public:
    // Configured: the side of the star and the length of each half of its life, each drawn from a range.
    float minSize = 20;
    float maxSize = 40;
    float minDuration = 1;
    float maxDuration = 2;

    void Spawned() override;

  protected:
    // Puts the star at a random place with a random size and the given scale, starts its fade-in and
    // returns the duration drawn for it.
    float Appear(float scale);
    // Fades out over `duration` while shrinking to nothing; back to the pool at the end.
    void Vanish(float duration);
};

}  // namespace Bramwick::Tilecraft
