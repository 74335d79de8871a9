#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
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

// The names of the packs and their chapters, from a data file: a pack title on a line of its own, then its
// chapter titles indented by two spaces; '#' starts a comment line.
struct CatalogueNames {
    struct Pack {
        std::string title;
        std::vector<std::string> chapters;
    };
    std::vector<Pack> packs;

    // No packs when the file cannot be read.
    static CatalogueNames FromFile(const std::filesystem::path& path = LW_LEVELGEN_DATA_DIR
                                   "/catalogue_names.txt");
    static CatalogueNames FromText(std::string_view text);
};

// The packs and chapters of a catalogue of a given size: short chapters first (5, then 10, then 15), 20
// levels from the second pack on. Titles come from the names, in order; past the last of them the names come
// round again with a number ("Sunrise 2"), so no two packs and no two chapters share a title; each pack has a
// colour of its own.
class CataloguePlan {
  public:
    // Empty when there are no names.
    static std::vector<PackPlan> Build(int totalLevels,
                                       const CatalogueNames& names = CatalogueNames::FromFile());
    static nlohmann::json ToJson(const std::vector<PackPlan>& packs);
    // The resource path of a level file (no extension), as the game builds it.
    static std::string LevelPath(const PackPlan& pack, const ChapterPlan& chapter, int numberInChapter);
};

}  // namespace levelgen
