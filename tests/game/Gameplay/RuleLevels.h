#pragma once

#include <string>
#include <vector>

#include "game/Entity/LevelInfo.h"
#include "game/Entity/WordInfo.h"

// Levels held in memory for the rules that need no scene.
namespace Ferlo::RuleLevels {

WordInfo Placed(const std::string& text, bool vertical, int row, int col);
// 3 x 3: SEA, ATE, TEA across, SAT down column 0 (its letters all belong to the across words).
LevelInfo Cross();
LevelInfo List(const std::vector<std::string>& texts);

}  // namespace Ferlo::RuleLevels
