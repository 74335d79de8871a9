/*
 * Turns a number of levels into a plan of packs and chapters, and writes that plan as JSON. Build
 * fills packs in order, cutting the last chapter to the levels that are left. Titles and colours
 * are picked from fixed tables by running index, so the same total gives the same plan each time.
 * The titles also make up the level paths, so reordering a table or inserting an entry moves level
 * files to other directories.
 */
#include "tools/levelgen/CataloguePlan.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace levelgen {

namespace {

const std::vector<std::string> PackTitles = {
    "Sunrise", "Meadow", "Harbor",   "Canyon",  "Forest", "Glacier", "Prairie", "Lagoon",   "Summit",
    "Orchard", "Desert", "Tundra",   "Valley",  "Coral",  "Aurora",  "Cascade", "Savanna",  "Fjord",
    "Delta",   "Grove",  "Highland", "Island",  "Jungle", "Marsh",   "Oasis",   "Plateau",  "Reef",
    "Ridge",   "Steppe", "Tide",     "Volcano", "Willow", "Alpine",  "Bamboo",  "Cedar",    "Dune",
    "Ember",   "Frost",  "Garden",   "Horizon", "Ivory",  "Jade",    "Lotus",   "Maple",    "Nectar",
    "Opal",    "Pebble", "Quartz",   "Rainbow", "Sierra", "Thunder", "Zenith",  "Atoll",    "Bayou",
    "Estuary", "Geyser", "Heath",    "Mesa",    "Moor",   "Rapids",  "Lowland", "Headland",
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

// Past the single words, chapters take an adjective and a noun, each pairing once.
const std::vector<std::string> ChapterAdjectives = {
    "Silver",  "Golden",  "Quiet", "Hidden", "Bright", "Gentle", "Misty", "Sunny",   "Velvet",
    "Crimson", "Emerald", "Azure", "Wild",   "Sleepy", "Frosty", "Rosy",  "Distant",
};
const std::vector<std::string> ChapterNouns = {
    "Brook", "Hollow", "Meadow", "Lake", "Orchard", "Harbor", "Garden", "Valley",
    "Cove",  "Glade",  "Field",  "Hill", "Bridge",  "Lane",   "Pond",   "Island",
};

// Opaque pack colours dark enough for white letters, one for each pack.
const std::vector<std::string> Colors = {
    "#3A7BD5", "#D9480F", "#2B8A3E", "#862E9C", "#C2255C", "#0B7285", "#5F3DC4", "#A61E4D",
    "#087F5B", "#364FC7", "#B35C00", "#1864AB", "#2766A5", "#A52741", "#1F8428", "#5627A5",
    "#916C22", "#1E807C", "#A52785", "#4B801E", "#273CA5", "#A53727", "#1F8449", "#8127A5",
    "#78781C", "#267DA1", "#A5275B", "#2B841F", "#3C27A5", "#A56127", "#1E8068", "#A5279F",
    "#5C7C1D", "#2756A5", "#A52731", "#1F8435", "#6727A5", "#887320", "#207F88", "#A52775",
    "#40841F", "#272BA5", "#A54727", "#1F8456", "#9127A5", "#6C781C", "#2770A5", "#A5274B",
    "#1F8420", "#4C27A5", "#996924", "#1E8074", "#A5278F", "#52801E", "#2745A5", "#A52D27",
    "#1F8441", "#7727A5", "#7C751D", "#237C95", "#A52765", "#33841F", "#3227A5", "#A55727",
};

// The index counts chapters over the whole catalogue. 0 is "First Steps", 1 to 60 are the single
// words, and 61 starts the pairs with "Silver Brook".
std::string ChapterTitle(std::size_t index) {
    if (index == 0) {
        return "First Steps";
    }
    if (index <= ChapterTitles.size()) {
        return ChapterTitles[index - 1];
    }
    const std::size_t pair = index - 1 - ChapterTitles.size();
    const std::size_t adjectives = ChapterAdjectives.size();
    // The adjective changes fastest and the noun moves on after all 17 adjectives, so index 77 is
    // "Distant Brook" and 78 is "Silver Hollow". Each of the 272 pairs comes up once before any
    // returns.
    const std::string title =
        ChapterAdjectives[pair % adjectives] + " " + ChapterNouns[(pair / adjectives) % ChapterNouns.size()];
    // Once the pairs run out, a number keeps titles apart: index 333 is "Silver Brook 2".
    const std::size_t round = pair / (adjectives * ChapterNouns.size());
    return round == 0 ? title : title + " " + std::to_string(round + 1);
}

// A full first pack holds 55 levels, the second 95 and each later one 120.
std::vector<int> ChapterSizes(std::size_t packIndex) {
    if (packIndex == 0) {
        return {5, 10, 10, 15, 15};
    }
    if (packIndex == 1) {
        return {15, 20, 20, 20, 20};
    }
    // Parentheses matter: this is six chapters of 20, whereas braces would make two chapters, of 6
    // and 20.
    return std::vector<int>(6, 20);
}

// Works like the chapter titles: after the 62 names, index 62 gives "Sunrise 2".
std::string PackTitle(std::size_t index) {
    const std::string& base = PackTitles[index % PackTitles.size()];
    const std::size_t round = index / PackTitles.size();
    return round == 0 ? base : base + " " + std::to_string(round + 1);
}

}  // namespace

// For 60 levels the first pack takes 55 in five chapters, and the second gets a single chapter,
// "Echo", with the last 5. A total of zero or less gives no packs.
std::vector<PackPlan> CataloguePlan::Build(int totalLevels) {
    std::vector<PackPlan> packs;
    int left = totalLevels;
    std::size_t chapterCount = 0;
    // The loop has no limit on packs but does end, because each pack takes at least one level from
    // `left`.
    for (std::size_t p = 0; left > 0; ++p) {
        // Titles and colours wrap round separately, each at the length of its own table.
        PackPlan pack{PackTitle(p), Colors[p % Colors.size()], {}};
        const auto sizes = ChapterSizes(p);
        // Testing `left` here too keeps an empty chapter from being added when the levels run out
        // in the middle of a pack.
        for (std::size_t c = 0; c < sizes.size() && left > 0; ++c) {
            const int size = std::min(sizes[c], left);
            // Titles run on through the packs, so no two chapters share one.
            const std::string title = ChapterTitle(chapterCount++);
            // The bonus is paid ten times over, so a chapter pays ten coins per level when it is done.
            pack.categoryDatas.push_back({title, size, size});
            left -= size;
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

nlohmann::json CataloguePlan::ToJson(const std::vector<PackPlan>& packs) {
    // "packs" starts as an empty array so that the key is there even for an empty plan;
    // ContentStats::Print rejects a catalogue without it.
    nlohmann::json out = {{"packs", nlohmann::json::array()}};
    for (const auto& pack : packs) {
        nlohmann::json chapters = nlohmann::json::array();
        for (const auto& c : pack.categoryDatas) {
            chapters.push_back({{"displayTitle", c.displayTitle},
                                {"awardedCoins", c.awardedCoins},
                                {"levelFilesNum", c.levelFilesNum}});
        }
        // The keys match the struct fields and are read back by name in ContentStats::Print, so
        // renaming one means changing both places.
        out["packs"].push_back({{"packTitle", pack.packTitle},
                                {"packColor", pack.packColor},
                                {"categoryDatas", std::move(chapters)}});
    }
    return out;
}

// ContentStats::Print spells out the same path from the JSON, counting levels from 1, so a change
// here has to be made there as well. The number is not checked against the chapter's size.
std::string CataloguePlan::LevelPath(const PackPlan& pack, const ChapterPlan& chapter, int numberInChapter) {
    return "LevelFiles_Grid/" + pack.packTitle + "/" + chapter.displayTitle + "/level" +
           std::to_string(numberInChapter);
}

}  // namespace levelgen
