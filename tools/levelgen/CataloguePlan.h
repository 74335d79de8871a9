#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace levelgen {

struct ChapterPlan {
    std::string displayTitle;
    int awardedCoins = 0;
    int levelFilesNum = 0;
};

struct PackPlan {
    std::string packTitle;
    std::string packColor;  // "#RRGGBB"
    std::vector<ChapterPlan> categoryDatas;
};

// The packs and chapters of a catalogue of a given size: short chapters first (5, then 10, then 15), 20
// levels from the second pack on. Titles are letters and spaces only, since they name directories; no two
// packs and no two chapters share a title, and each pack has a colour of its own.
class CataloguePlan {
  public:
    static std::vector<PackPlan> Build(int totalLevels);
    static nlohmann::json ToJson(const std::vector<PackPlan>& packs);
    // The resource path of a level file (no extension), as the game builds it.
    static std::string LevelPath(const PackPlan& pack, const ChapterPlan& chapter, int numberInChapter);
};

}  // namespace levelgen
