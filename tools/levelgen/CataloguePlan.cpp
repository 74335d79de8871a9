#include "tools/levelgen/CataloguePlan.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace levelgen {

namespace {

const std::vector<std::string> PackTitles = {
    "Sunrise", "Meadow", "Harbor",   "Canyon",  "Forest", "Glacier", "Prairie", "Lagoon",  "Summit",
    "Orchard", "Desert", "Tundra",   "Valley",  "Coral",  "Aurora",  "Cascade", "Savanna", "Fjord",
    "Delta",   "Grove",  "Highland", "Island",  "Jungle", "Marsh",   "Oasis",   "Plateau", "Reef",
    "Ridge",   "Steppe", "Tide",     "Volcano", "Willow", "Alpine",  "Bamboo",  "Cedar",   "Dune",
    "Ember",   "Frost",  "Garden",   "Horizon", "Ivory",  "Jade",    "Lotus",   "Maple",   "Nectar",
    "Opal",    "Pebble", "Quartz",   "Rainbow", "Sierra", "Thunder", "Zenith",
};

const std::vector<std::string> ChapterTitles = {
    "Dawn",    "Breeze",     "Bloom",   "Stream",  "Echo",   "Spark",   "Drift",   "Glow",  "Path",
    "Trail",   "Wave",       "Stone",   "Cloud",   "Light",  "Wind",    "Rain",    "Leaf",  "Shore",
    "Star",    "Moon",       "Ember",   "Petal",   "Brook",  "Mist",    "Pine",    "Comet", "Feather",
    "Lantern", "Meadowlark", "Sparrow", "Harvest", "Ripple", "Thistle", "Acorn",   "Birch", "Canopy",
    "Dew",     "Fern",       "Gale",    "Haven",   "Iris",   "Juniper", "Kestrel", "Lily",  "Moss",
    "Nova",    "Oak",        "Prism",   "Quill",   "Raven",  "Sage",    "Thorn",   "Umber", "Vale",
    "Wren",    "Yarrow",     "Zephyr",  "Amber",   "Basin",  "Clover",
};

// Opaque pack colours dark enough for white letters.
const std::vector<std::string> Colors = {
    "#3A7BD5", "#D9480F", "#2B8A3E", "#862E9C", "#C2255C", "#0B7285",
    "#5F3DC4", "#A61E4D", "#087F5B", "#364FC7", "#B35C00", "#1864AB",
};

std::vector<int> ChapterSizes(std::size_t packIndex) {
    if (packIndex == 0) {
        return {5, 10, 10, 15, 15};
    }
    if (packIndex == 1) {
        return {15, 20, 20, 20, 20};
    }
    return std::vector<int>(6, 20);
}

std::string PackTitle(std::size_t index) {
    const std::string& base = PackTitles[index % PackTitles.size()];
    const std::size_t round = index / PackTitles.size();
    return round == 0 ? base : base + " " + std::to_string(round + 1);
}

}  // namespace

std::vector<PackPlan> CataloguePlan::Build(int totalLevels) {
    std::vector<PackPlan> packs;
    int left = totalLevels;
    std::size_t chapterCount = 0;
    for (std::size_t p = 0; left > 0; ++p) {
        PackPlan pack{PackTitle(p), Colors[p % Colors.size()], {}};
        const auto sizes = ChapterSizes(p);
        for (std::size_t c = 0; c < sizes.size() && left > 0; ++c) {
            const int size = std::min(sizes[c], left);
            // Titles run on through the packs, so a pack never repeats one.
            const std::string title =
                chapterCount == 0 ? "First Steps" : ChapterTitles[(chapterCount - 1) % ChapterTitles.size()];
            ++chapterCount;
            // The bonus is paid ten times over, so a chapter pays ten coins per level when it is done.
            pack.categoryDatas.push_back({title, size, size});
            left -= size;
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

nlohmann::json CataloguePlan::ToJson(const std::vector<PackPlan>& packs) {
    nlohmann::json out = {{"packs", nlohmann::json::array()}};
    for (const auto& pack : packs) {
        nlohmann::json chapters = nlohmann::json::array();
        for (const auto& c : pack.categoryDatas) {
            chapters.push_back({{"displayTitle", c.displayTitle},
                                {"awardedCoins", c.awardedCoins},
                                {"levelFilesNum", c.levelFilesNum}});
        }
        out["packs"].push_back({{"packTitle", pack.packTitle},
                                {"packColor", pack.packColor},
                                {"categoryDatas", std::move(chapters)}});
    }
    return out;
}

std::string CataloguePlan::LevelPath(const PackPlan& pack, const ChapterPlan& chapter, int numberInChapter) {
    return "LevelFiles_Grid/" + pack.packTitle + "/" + chapter.displayTitle + "/level" +
           std::to_string(numberInChapter);
}

}  // namespace levelgen
