#pragma once

#include <memory>

namespace Ferlo {

class CategoryData;
class LevelInfo;
class PackData;
class SavedLevelData;

// The level being played with its place in the catalogue and its progress. The catalogue entries belong to
// the controller and never move once built; the progress is shared, because it outlives its entry in the
// controller's table when the level is completed (the level-complete popup still reads it).
class CurrentLevel {
  public:
    PackData* packInfo = nullptr;
    CategoryData* categoryInfo = nullptr;
    LevelInfo* levelData = nullptr;
    std::shared_ptr<SavedLevelData> levelSaveData;
};

}  // namespace Ferlo
