/*
 * Checks the level and word-list content that ContentData::Get() returns, without running the
 * game. Data() hands the tests one shared source, and they only read from it, so they can run in
 * any order. Several tests walk levels in list order and compare board letters, word ranks or
 * definitions against fixed limits. Sorted and Spellable reduce the letter comparisons to a key
 * and a tally.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include "ContentData.h"

namespace content {
namespace {

using Ferlo::LevelInfo;

const ContentData& Data() {
    return ContentData::Get();
}

// Takes its argument by value and sorts that copy, so anagrams give one key: "WON" and "OWN" both
// become "NOW".
std::string Sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

// Tallies the letters, then spends one per character of the word, so a letter can be used only as
// often as it appears. With "WON", "NOON" fails at its second O, whose count is already 0. An
// empty word passes. Reading characters as unsigned char keeps the array index within 0 to 255.
bool Spellable(const std::string& word, const std::string& letters) {
    std::array<int, 256> left{};
    for (unsigned char c : letters) {
        ++left[c];
    }
    return std::all_of(word.begin(), word.end(), [&](unsigned char c) { return left[c]-- > 0; });
}

TEST(LevelWords, FirstLevelTeachesWithWonOwnNow) {
    ASSERT_FALSE(Data().levels.empty());
    const LevelInfo& first = Data().levels[0].info;
    EXPECT_EQ(first.LetterStr(), "WON");
    std::set<std::string> words;
    for (const auto& w : first.Words()) {
        words.insert(w.Word);
    }
    // Comparing sets ignores the order of the words and would hide a repeated one; the next test
    // catches repeats.
    EXPECT_EQ(words, (std::set<std::string>{"WON", "OWN", "NOW"}));
}

TEST(LevelWords, TargetsAreCommonUpperCaseWordsSpelledFromTheWheel) {
    const std::regex upper("[A-Z]+");
    for (const auto& level : Data().levels) {
        const LevelInfo& info = level.info;
        const std::string& letters = info.LetterStr();
        const std::string where = level.resourcePath + " (" + letters + ")";
        EXPECT_TRUE(std::regex_match(letters, upper)) << where;
        EXPECT_GE(letters.size(), 3u) << where;
        EXPECT_LE(letters.size(), 7u) << where;
        EXPECT_GE(info.Words().size(), 3u) << where;
        // Starts empty for each level, so a word may return in another level but not twice in the
        // same one.
        std::set<std::string> seen;
        for (const auto& w : info.Words()) {
            const std::string lower = Lower(w.Word);
            EXPECT_TRUE(std::regex_match(w.Word, upper)) << where << " " << w.Word;
            EXPECT_GE(w.Word.size(), 3u) << where << " " << w.Word;
            EXPECT_TRUE(Spellable(w.Word, letters)) << where << " " << w.Word;
            EXPECT_TRUE(seen.insert(w.Word).second) << where << " repeats " << w.Word;
            EXPECT_TRUE(Data().validWords.contains(lower)) << where << " " << w.Word << " not in words.txt";
            EXPECT_LE(Data().Rank(lower), 50) << where << " " << w.Word;
        }
    }
}

TEST(LevelWords, EarlyLevelsUseOnlyTheMostCommonWords) {
    struct Stage {
        int upToLevel;
        int maxRank;
    };
    // The ranges overlap: level 30 is held to both 10 and 20, so the tighter limit decides, while
    // level 100 is held to 20 only.
    for (const Stage stage : {Stage{40, 10}, Stage{200, 20}}) {
        for (const auto& level : Data().levels) {
            if (level.gameNumber > stage.upToLevel) {
                // Stopping here relies on the levels being listed by ascending gameNumber; a low
                // number placed after a higher one would go unchecked.
                break;
            }
            for (const auto& w : level.info.Words()) {
                EXPECT_LE(Data().Rank(Lower(w.Word)), stage.maxRank) << level.gameNumber << " " << w.Word;
            }
        }
    }
}

TEST(LevelWords, WheelsGrowSlowlyFromThreeToSevenLetters) {
    struct Stage {
        int upToLevel;
        std::size_t maxLetters;
    };
    // A level must meet the limit of every stage that reaches it, so level 50 is held to 5 and 6
    // letters, in effect 5. Past level 200 no stage applies.
    const std::vector<Stage> stages = {{4, 4}, {20, 4}, {60, 5}, {200, 6}};
    for (const auto& level : Data().levels) {
        for (const auto& stage : stages) {
            if (level.gameNumber <= stage.upToLevel) {
                EXPECT_LE(level.info.LetterStr().size(), stage.maxLetters) << level.gameNumber;
            }
        }
    }
    EXPECT_EQ(Data().levels[1].info.LetterStr().size(), 3u);
    // The last levels shipped use the full wheel.
    const auto& last = Data().levels.back().info;
    EXPECT_GE(last.LetterStr().size(), 6u);
}

TEST(LevelWords, NoTwoLevelsShareTheirLetters) {
    std::map<std::string, int> owner;
    for (const auto& level : Data().levels) {
        // emplace leaves an existing entry alone, so on a clash `it` still names the earlier level
        // and the message can report both.
        auto [it, fresh] = owner.emplace(Sorted(level.info.LetterStr()), level.gameNumber);
        EXPECT_TRUE(fresh) << "levels " << it->second << " and " << level.gameNumber;
    }
}

TEST(LevelWords, AboutOneLevelInEightIsAList) {
    int lists = 0;
    for (const auto& level : Data().levels) {
        if (level.info.LevelBoardType() != LevelInfo::Type::List) {
            continue;
        }
        ++lists;
        EXPECT_EQ(level.info.BoardRows(), 0);
        // The raw JSON is searched for the keys themselves, so a layout key fails even when its
        // value is zero or null.
        const auto raw = nlohmann::json::parse(level.info.FileContents());
        EXPECT_FALSE(raw.contains("rowCount")) << level.resourcePath;
        for (const auto& w : raw["words"]) {
            EXPECT_FALSE(w.contains("rowIndex") || w.contains("colIndex") || w.contains("vertical") ||
                         w.contains("coinIndices"))
                << level.resourcePath;
        }
    }
    // Both bounds are exclusive: of 80 levels, 9 to 13 lists pass, while 8 is exactly a tenth and
    // fails.
    const double share = static_cast<double>(lists) / static_cast<double>(Data().levels.size());
    EXPECT_GT(share, 1.0 / 10);
    EXPECT_LT(share, 1.0 / 6);
    for (int first = 1; first <= 3; ++first) {
        EXPECT_EQ(Data().levels[first - 1].info.LevelBoardType(), LevelInfo::Type::Grid);
    }
}

TEST(LevelWords, DefinitionsAreShortAndMostWordsHaveOne) {
    const std::set<std::string> speeches = {"noun", "verb", "adjective", "adverb"};
    int words = 0;
    int defined = 0;
    for (const auto& level : Data().levels) {
        for (const auto& w : level.info.Words()) {
            ++words;
            if (w.explain.empty()) {
                // A word without an explanation may not carry a part of speech or an example
                // either, and it counts as undefined.
                EXPECT_TRUE(w.speech.empty() && w.example.empty()) << w.Word;
                continue;
            }
            ++defined;
            EXPECT_TRUE(speeches.contains(w.speech)) << w.Word << " " << w.speech;
            EXPECT_LE(w.explain.size(), 120u) << w.Word;
            EXPECT_LE(w.example.size(), 120u) << w.Word;
            EXPECT_EQ(w.explain.find('"'), std::string::npos) << w.Word;
        }
    }
    // Integer division rounds the threshold down: 25 words need 22 definitions, not 22.5.
    EXPECT_GE(defined, words * 9 / 10);
}

TEST(ValidWords, LowerCaseLettersOnlySortedAndLarge) {
    const auto& lines = Data().validWordLines;
    EXPECT_GT(lines.size(), 50000u);
    const std::regex word("[a-z]{3,}");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // ASSERT ends the test at the first bad line instead of reporting thousands.
        ASSERT_TRUE(std::regex_match(lines[i], word)) << "line " << i + 1 << ": " << lines[i];
        if (i > 0) {
            // Strictly less, so a duplicate line fails as well as one out of order.
            ASSERT_LT(lines[i - 1], lines[i]) << "line " << i + 1;
        }
    }
}

}  // namespace
}  // namespace content
