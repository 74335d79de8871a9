/*
 * Loads the content directory into memory once and serves it to the content tests. The constructor
 * turns the catalogue into packs and chapters, walks those in order to load and number the levels,
 * then reads the accepted words and the ranked word lists. The generator's word source is a
 * separate static, built on its own first use.
 */
#include "ContentData.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content {

namespace {

std::string ContentRoot() {
    const char* dir = std::getenv("LW_CONTENT_DIR");
    return dir ? dir : "content";
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string Lower(std::string text) {
    for (char& c : text) {
        // The cast matters because std::tolower is undefined for negative char values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

const ContentData& ContentData::Get() {
    static const ContentData data;
    return data;
}

const levelgen::WordSource& ContentData::Words() {
    static const levelgen::WordSource words = [] {
        levelgen::WorkerPool pool(0);
        return levelgen::WordSource(levelgen::WordSourcePaths{}, pool);
    }();
    return words;
}

int ContentData::Rank(const std::string& lowerWord) const {
    // 1000 places an unlisted word after every rank that is read, 10 to 50.
    auto it = scowlRank.find(lowerWord);
    return it == scowlRank.end() ? 1000 : it->second;
}

ContentData::ContentData() : root(ContentRoot()), resources(root) {
    std::ifstream catalogue(root + "/catalogue.json");
    // With exceptions turned off, bad JSON gives a discarded value that is no object, so packs and
    // levels stay empty.
    catalogueJson = nlohmann::json::parse(catalogue, nullptr, false);
    if (catalogueJson.is_object() && catalogueJson.contains("packs")) {
        for (const auto& p : catalogueJson["packs"]) {
            Pack pack{p.value("packTitle", ""), p.value("packColor", ""), {}};
            for (const auto& c : p.value("categoryDatas", nlohmann::json::array())) {
                pack.chapters.push_back(
                    {c.value("displayTitle", ""), c.value("awardedCoins", 0), c.value("levelFilesNum", 0)});
            }
            packs.push_back(std::move(pack));
        }
    }
    int number = 0;
    for (int p = 0; p < static_cast<int>(packs.size()); ++p) {
        for (int c = 0; c < static_cast<int>(packs[p].chapters.size()); ++c) {
            const Chapter& chapter = packs[p].chapters[c];
            for (int n = 1; n <= chapter.levelFilesNum; ++n) {
                std::string path = "LevelFiles_Grid/" + packs[p].packTitle + "/" + chapter.displayTitle +
                                   "/level" + std::to_string(n);
                Ferlo::LevelInfo info(path, &resources);
                // The number runs on across chapters while the path restarts: after a first
                // chapter of 5 levels, the next chapter's level1 is number 6.
                info.GameLevelNumber = ++number;
                levels.push_back({number, p, c, n, path, std::move(info)});
            }
        }
    }
    validWordLines = Lines(root + "/words.txt");
    validWords.insert(validWordLines.begin(), validWordLines.end());
    // Ranks must ascend, because emplace keeps the first entry: a word in both the 10 and 35 lists
    // stays at 10.
    for (int rank : {10, 20, 35, 40, 50}) {
        for (const char* list : {"english-words", "american-words"}) {
            for (const auto& word :
                 Lines(std::string(LW_SCOWL_DIR) + "/" + list + "." + std::to_string(rank))) {
                scowlRank.emplace(word, rank);
            }
        }
    }
}

}  // namespace content
