#pragma once

namespace Ferlo {

// The look of a level tile's letter preview for levels with this many letters.
struct LevelPrevSetting {
    int letterCount = 0;
    float radius = 0;
    int fontSize = 0;
    float yPos = 0;
};

}  // namespace Ferlo
