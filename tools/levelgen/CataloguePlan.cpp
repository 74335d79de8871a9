/*
 * Turns a level count and a list of names into the packs and chapters of a catalogue, then into
 * its JSON. The names file is parsed into packs with their chapter titles; Build walks pack by
 * pack, cutting chapters of set sizes until the levels run out, and takes titles and colours by
 * position. ToJson writes the finished plan, and LevelPath gives the place of one level in it.
 * Names that cannot be read come through as an empty list, which makes an empty plan rather than
 * an error.
 */
#include "tools/levelgen/CataloguePlan.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace levelgen {

namespace {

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

// The first pack adds up to 55 levels, the second to 95 and each later one to 120. Sizes must stay
// above zero and the list non-empty, since Build ends only because every pack uses up some levels.
std::vector<int> ChapterSizes(std::size_t packIndex) {
    if (packIndex == 0) {
        return {5, 10, 10, 15, 15};
    }
    if (packIndex == 1) {
        return {15, 20, 20, 20, 20};
    }
    return std::vector<int>(6, 20);
}

// A name for the n-th time round the names: the catalogue is longer than the names written for it.
std::string Round(const std::string& name, std::size_t round) {
    return round == 0 ? name : name + " " + std::to_string(round + 1);
}

}  // namespace

CatalogueNames CatalogueNames::FromFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str());
}

CatalogueNames CatalogueNames::FromText(std::string_view text) {
    CatalogueNames names;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        // Files with Windows line ends leave a '\r' that would otherwise end up in titles and
        // level paths. A line of spaces alone becomes empty here and is skipped below.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.starts_with("  ")) {
            // A chapter title belongs to the last pack title read; one that comes before any pack
            // has no owner and is dropped.
            if (!names.packs.empty()) {
                names.packs.back().chapters.push_back(line.substr(2));
            }
        } else {
            names.packs.push_back({line, {}});
        }
    }
    return names;
}

std::vector<PackPlan> CataloguePlan::Build(int totalLevels, const CatalogueNames& names) {
    std::vector<PackPlan> packs;
    // Chapter names are taken in the file's order; each pack there names as many chapters as it holds.
    std::vector<std::string> chapterNames;
    for (const auto& named : names.packs) {
        chapterNames.insert(chapterNames.end(), named.chapters.begin(), named.chapters.end());
    }
    // Both lists are divisors in the wrap-round below, so neither may be empty.
    if (names.packs.empty() || chapterNames.empty()) {
        return packs;
    }
    int left = totalLevels;
    std::size_t chapterCount = 0;
    for (std::size_t p = 0; left > 0; ++p) {
        const auto& named = names.packs[p % names.packs.size()];
        PackPlan pack{Round(named.title, p / names.packs.size()), Colors[p % Colors.size()], {}};
        const auto sizes = ChapterSizes(p);
        // The last pack and chapter are cut to what is left: 200 levels give 55, 95 and then a
        // third pack of 20, 20 and 10. chapterCount runs on across packs, so chapter titles go on
        // from where the previous pack stopped.
        for (std::size_t c = 0; c < sizes.size() && left > 0; ++c, ++chapterCount) {
            const int size = std::min(sizes[c], left);
            const std::string title =
                Round(chapterNames[chapterCount % chapterNames.size()], chapterCount / chapterNames.size());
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

// ContentStats::Print puts the same path together by itself from the JSON, so a change of layout
// has to be made in both places.
std::string CataloguePlan::LevelPath(const PackPlan& pack, const ChapterPlan& chapter, int numberInChapter) {
    return "LevelFiles_Grid/" + pack.packTitle + "/" + chapter.displayTitle + "/level" +
           std::to_string(numberInChapter);
}

}  // namespace levelgen
