#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../../content/ContentData.h"
#include "game/Popup/DictionaryReply.h"
#include "game/Popup/OfflineDictionary.h"

namespace Ferlo {
namespace {

// How much of what a player can look up the shipped offline dictionary defines: a word counts when its
// reply, read as the popup reads it, has at least one entry.
class OfflineCoverageTest : public ::testing::Test {
  protected:
    static const OfflineDictionary& Dictionary() {
        static const OfflineDictionary dictionary(Load());
        return dictionary;
    }
    static double Share(const std::vector<std::string>& words) {
        const auto defined = std::count_if(words.begin(), words.end(), [](const std::string& w) {
            return !DictionaryReply::Parse(Dictionary().Reply(w)).empty();
        });
        return double(defined) / double(words.size());
    }

  private:
    static std::string Load() {
        const auto& content = content::ContentData::Get();
        engine::Resources resources(content.root);
        auto text = resources.LoadText("definitions");
        EXPECT_TRUE(text) << "no definitions in " << content.root;
        return text ? *text : std::string();
    }
};

TEST_F(OfflineCoverageTest, NearlyEveryTargetWordIsDefined) {
    std::set<std::string> targets;
    for (const auto& level : content::ContentData::Get().levels) {
        for (const auto& word : level.info.Words()) {
            targets.insert(content::Lower(word.Word));
        }
    }
    ASSERT_GT(targets.size(), 1000u);
    const double share = Share({targets.begin(), targets.end()});
    std::cout << "target words defined: " << share * 100 << " % of " << targets.size() << "\n";
    EXPECT_GE(share, 0.98);
}

// The extra words come from a much larger list with rare words and function words that WordNet does not
// hold (the rarest are accepted only where the dictionary explains them); a fixed random sample of them
// shows how far the dictionary reaches.
TEST_F(OfflineCoverageTest, MostAcceptedExtraWordsAreDefined) {
    const auto& words = content::ContentData::Get().validWordLines;
    ASSERT_GT(words.size(), 10000u);
    std::vector<std::string> sample;
    std::sample(words.begin(), words.end(), std::back_inserter(sample), 500, std::mt19937(20240611));
    const double share = Share(sample);
    std::cout << "sample of 500 accepted extra words defined: " << share * 100 << " %\n";
    EXPECT_GE(share, 0.90);
}

}  // namespace
}  // namespace Ferlo
