/*
 * Judges the words of the shipped levels: whether they are fair targets, how rare they get, how
 * often they repeat, and what their explanations and examples say. Targets come lowercased from
 * each level and are looked up in the ranks ContentData loaded or in the generator's own word
 * rules. Several tests gather figures over the whole catalogue first and only then compare bands
 * of levels, so adding, removing or moving a level can fail a test that names other levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "ContentData.h"
#include "tools/levelgen/TargetForms.h"

namespace content {
namespace {

const ContentData& Data() {
    return ContentData::Get();
}

std::vector<std::string> Targets(const ShippedLevel& level) {
    std::vector<std::string> words;
    for (const auto& w : level.info.Words()) {
        // Ranks and rules are looked up in lowercase.
        words.push_back(Lower(w.Word));
    }
    return words;
}

// The rarest of the words that use every letter of the wheel.
int LongestRank(const ShippedLevel& level) {
    std::size_t longest = 0;
    int rank = 0;
    for (const auto& word : Targets(level)) {
        // A longer word discards the rank found so far, and a word of equal length can only raise
        // it. Lengths 3, 5, 5 with ranks 50, 10, 20 give 20. The wheel itself is not consulted:
        // the longest targets stand for it.
        if (word.size() > longest) {
            longest = word.size(), rank = Data().Rank(word);
        } else if (word.size() == longest) {
            rank = std::max(rank, Data().Rank(word));
        }
    }
    return rank;
}

// A word of the text begins with `word`: "owns" spells out "own".
bool SpellsOut(const std::string& text, const std::string& word) {
    const std::string lower = Lower(text);
    // The search goes on one character after a rejected match. For "own" in "down owns", the match
    // inside "down" is passed over and the one starting "owns" counts.
    for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) {
            return true;
        }
    }
    return false;
}

TEST(FairWords, EveryTargetIsAFairWordInTheFormPlayersUse) {
    const auto& words = ContentData::Words();
    // Without a usable word source the checks below would mean nothing, so the test stops here.
    ASSERT_TRUE(words.Problem().empty()) << words.Problem();
    const levelgen::TargetForms forms(words.Dictionary(), words.Abbreviations(),
                                      [&](const std::string& word) { return words.Rank(word); });
    for (const auto& level : Data().levels) {
        for (const auto& word : Targets(level)) {
            const std::string where = std::to_string(level.gameNumber) + " " + word;
            EXPECT_FALSE(words.NeverAccepted().Refuses(word)) << where;
            EXPECT_FALSE(words.NeverTarget().Refuses(word)) << where;
            EXPECT_FALSE(words.Abbreviations().contains(word)) << where;
            // Refusal returns its reason as text, so a failure prints why the form was refused.
            EXPECT_EQ(forms.Refusal(word), "") << where;
        }
    }
}

TEST(FairWords, TheWordUsingEveryLetterIsCommonFirstAndRarerOnlyGently) {
    constexpr int Band = 500;
    std::map<int, std::pair<int, int>> rareByBand;  // band -> (levels, levels with a key rarer than 20)
    for (const auto& level : Data().levels) {
        const int rank = LongestRank(level);
        // The first 500 levels allow rank 20, later ones 35. A word in none of the lists ranks
        // 1000 and fails either limit.
        EXPECT_LE(rank, level.gameNumber <= 500 ? 20 : 35) << level.gameNumber;
        // Subtracting 1 puts levels 1 to 500 in band 0 and level 501 in band 1.
        auto& band = rareByBand[(level.gameNumber - 1) / Band];
        ++band.first;
        band.second += rank > 20 ? 1 : 0;
    }
    double previous = 0;
    for (const auto& [band, counts] : rareByBand) {
        // A band exists only once a level was counted in it, so the divisor is at least 1.
        const double share = static_cast<double>(counts.second) / counts.first;
        // The share may fall freely but rise by at most 0.2 from one band to the next: after 0.1,
        // a share of 0.25 passes and 0.35 fails. The map's ascending order makes the previous band
        // the right one to compare with.
        EXPECT_LE(share - previous, 0.2) << "levels from " << band * Band + 1;
        previous = share;
    }
}

TEST(FairWords, LettersWordsAndBoardsKeepGrowingPastLevel300) {
    struct Band {
        int levels = 0;
        double letters = 0, words = 0, cells = 0;
    };
    // Last level of each band, inclusive. A catalogue that grows past 6200 needs another end here,
    // or the index check below stops the test.
    const std::vector<int> ends = {1000, 2000, 3000, 4500, 6200};
    std::vector<Band> bands(ends.size());
    for (const auto& level : Data().levels) {
        if (level.gameNumber <= 300) {
            continue;
        }
        // lower_bound finds the first end not below the number: level 1000 falls in band 0, level
        // 1001 in band 1.
        const auto i = static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), level.gameNumber) -
                                                ends.begin());
        ASSERT_LT(i, bands.size()) << level.gameNumber;
        ++bands[i].levels;
        bands[i].letters += static_cast<double>(level.info.LetterStr().size());
        bands[i].words += static_cast<double>(level.info.Words().size());
        bands[i].cells += level.info.BoardRows() * level.info.BoardCols();
    }
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const Band& a = bands[i - 1];
        const Band& b = bands[i];
        // Guards the averages against division by zero, and so requires levels in all the bands.
        ASSERT_GT(a.levels, 0);
        ASSERT_GT(b.levels, 0);
        // Average letters may stay level between neighbouring bands, while words and cells must
        // strictly grow. The check after the loop still demands more letters in the last band than
        // in the first.
        EXPECT_GE(b.letters / b.levels, a.letters / a.levels) << "to level " << ends[i];
        EXPECT_GT(b.words / b.levels, a.words / a.levels) << "to level " << ends[i];
        EXPECT_GT(b.cells / b.levels, a.cells / a.levels) << "to level " << ends[i];
    }
    EXPECT_GT(bands.back().letters / bands.back().levels, bands.front().letters / bands.front().levels);
}

// Over the whole catalogue and over its first 1,230 levels, the size it shipped with first.
TEST(FairWords, NoWordIsATargetInMoreThanOneLevelInFifty) {
    for (const std::size_t levels : {std::size_t{1230}, Data().levels.size()}) {
        std::unordered_map<std::string, int> uses;
        for (std::size_t i = 0; i < levels && i < Data().levels.size(); ++i) {
            for (const auto& word : Targets(Data().levels[i])) {
                ++uses[word];
            }
        }
        for (const auto& [word, count] : uses) {
            // The cast rounds the limit down: 0.02 of 1230 is 24.6, so a word may appear 24 times.
            EXPECT_LE(count, static_cast<int>(0.02 * static_cast<double>(levels)))
                << word << " in the first " << levels << " levels";
        }
    }
}

TEST(FairWords, NoTwoLevelsShareHalfTheirTargets) {
    // Maps each word to the levels already seen with it, so only levels that share a word are
    // compared, not all the pairs.
    std::unordered_map<std::string, std::vector<int>> levelsOf;
    const auto& levels = Data().levels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        std::map<int, int> shared;
        const auto words = Targets(levels[i]);
        for (const auto& word : words) {
            for (int j : levelsOf[word]) {
                ++shared[j];
            }
            // Added after the lookup, so a level is matched against earlier ones and not against
            // itself through this entry.
            levelsOf[word].push_back(i);
        }
        for (const auto& [j, count] : shared) {
            const auto smaller = std::min(words.size(), levels[j].info.Words().size());
            // Exactly half already fails: with 6 targets in the smaller level, 2 shared pass (4 <
            // 6) and 3 do not (6 < 6).
            EXPECT_LT(2 * static_cast<std::size_t>(count), smaller)
                << "levels " << j + 1 << " and " << i + 1 << " share " << count;
        }
    }
}

TEST(FairWords, AtMostOneSingularAndPluralPairPerLevel) {
    for (const auto& level : Data().levels) {
        const auto words = Targets(level);
        int pairs = 0;
        for (const auto& a : words) {
            for (const auto& b : words) {
                // Both orders are tried because the plural may be listed before or after its
                // singular.
                pairs += levelgen::TargetForms::IsPluralOf(a, b) ? 1 : 0;
            }
        }
        EXPECT_LE(pairs, 1) << level.gameNumber;
    }
}

TEST(FairWords, AcceptedWordsRefuseSlursAndAbbreviationsAndTakeBritishSpellings) {
    const auto& words = ContentData::Words();
    for (const auto& word : Data().validWordLines) {
        EXPECT_FALSE(words.NeverAccepted().Refuses(word)) << word;
        EXPECT_FALSE(words.Abbreviations().contains(word)) << word;
    }
    for (const auto& [variant, american] : words.AmericanSpellings()) {
        // Both spellings must be accepted, so neither group of players has a word refused.
        EXPECT_TRUE(Data().validWords.contains(variant)) << variant;
        EXPECT_TRUE(Data().validWords.contains(american)) << american;
    }
    struct Case {
        const char* word;
        bool accepted;
    };
    for (const Case c : {Case{"centre", true}, Case{"metre", true}, Case{"litre", true}, Case{"fibre", true},
                         Case{"mould", true}, Case{"tyre", true}, Case{"colour", true}, Case{"bogged", true},
                         Case{"jerk", true}, Case{"pended", true}, Case{"abbr", false}, Case{"adj", false},
                         Case{"approx", false}, Case{"blvd", false}}) {
        EXPECT_EQ(Data().validWords.contains(c.word), c.accepted) << c.word;
    }
}

TEST(FairWords, ExamplesNeverGiveTheWordAwayNorSpeakOfWhatIsRefused) {
    const auto& words = ContentData::Words();
    for (const auto& level : Data().levels) {
        for (const auto& w : level.info.Words()) {
            const std::string word = Lower(w.Word);
            // Where a word has an override, the level must carry that explanation exactly.
            if (auto chosen = words.Overrides().Find(word)) {
                EXPECT_EQ(w.explain, chosen->explain) << word;
            }
            // An example is optional, so an empty one is not a failure.
            if (w.example.empty()) {
                continue;
            }
            EXPECT_FALSE(SpellsOut(w.example, word)) << word << ": " << w.example;
            EXPECT_FALSE(words.RefusesText(w.example)) << word << ": " << w.example;
        }
    }
}

}  // namespace
}  // namespace content
