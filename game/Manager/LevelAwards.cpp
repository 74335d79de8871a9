#include "game/Manager/LevelAwards.h"

#include <cmath>

#include "game/Entity/LevelInfo.h"

namespace Ferlo {

int LevelAwards::GamePoints(int letterCount, int gameLevelNumber) {
    // nearbyint rounds halves to even in the default rounding mode.
    const float root =
        std::nearbyint(std::sqrt(static_cast<float>(gameLevelNumber < 0 ? 0 : gameLevelNumber)));
    return letterCount * static_cast<int>(root);
}

int LevelAwards::GamePoints(const LevelInfo& level) {
    return GamePoints(static_cast<int>(level.LetterStr().size()), level.GameLevelNumber);
}

}  // namespace Ferlo
