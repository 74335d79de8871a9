#pragma once

#include <string>
#include <vector>

#include "game/Entity/LevelInfo.h"

namespace Ferlo {

// A chapter of a pack: its configuration and, once the catalogue is built, its levels.
class CategoryData {
  public:
    std::string displayTitle;
    // Completing the chapter's last level pays ten times this many coins.
    int awardedCoins = 0;
    int levelFilesNum = 0;
    // Built by the catalogue: levelFilesNum levels, in order.
    std::vector<LevelInfo> LevelDatas;
};

}  // namespace Ferlo
