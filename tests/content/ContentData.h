#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/Resources.h"
#include "game/Entity/LevelInfo.h"
#include "tools/levelgen/WordSource.h"

namespace content {

struct Chapter {
    std::string displayTitle;
    int awardedCoins = 0;
    int levelFilesNum = 0;
};

struct Pack {
    std::string packTitle;
    std::string packColor;
    std::vector<Chapter> chapters;
};

// One shipped level with where the catalogue puts it.
struct ShippedLevel {
    int gameNumber = 0;
    int pack = 0;
    int chapter = 0;
    int numberInChapter = 0;
    std::string resourcePath;
    Ferlo::LevelInfo info;
};

// Everything under content/, read once for all content tests.
class ContentData {
  public:
    static const ContentData& Get();

    std::string root;
    nlohmann::json catalogueJson;
    std::vector<Pack> packs;
    std::vector<ShippedLevel> levels;
    std::unordered_set<std::string> validWords;
    std::vector<std::string> validWordLines;
    std::unordered_map<std::string, int> scowlRank;  // smallest size level listing the word (<= 50 read)

    int Rank(const std::string& lowerWord) const;
    // The generator's word lists and rules, read from the Debian lists on first use.
    static const levelgen::WordSource& Words();

  private:
    ContentData();
    engine::Resources resources;
};

std::string Lower(std::string text);

}  // namespace content
