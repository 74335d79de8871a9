/*
 * Checks that a word set built in any order holds each word once, sorted by bytes, and finds
 * exactly the words it was given. The helpers feed a builder with a mix of pieces of its own text
 * and separate strings, finish it, and read the set back through its iterators. A larger run then
 * covers growth and copied words, and a last test covers equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Manager/WordSet.h"

using Ferlo::WordSet;

namespace {

std::vector<std::string> InOrder(const WordSet& set) {
    std::vector<std::string> words;
    for (std::string_view word : set) {
        words.emplace_back(word);
    }
    return words;
}

// Every other word a piece of the builder's text, the others copied in, as the word-list parse mixes them.
WordSet Built(const std::vector<std::string>& words) {
    // Each word is followed by one line feed, so the next one starts at its size plus 1: for "te"
    // and "tea" the text is "te\ntea\n" and the offsets are 0 and 3.
    std::string text;
    for (const std::string& word : words) {
        text += word + "\n";
    }
    WordSet::Builder builder(text);
    builder.Reserve(2);  // fewer than needed: the builder grows
    size_t at = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i % 2 == 0) {
            builder.AddFromText(builder.Text().substr(at, words[i].size()));
        } else {
            builder.Add(words[i]);
        }
        at += words[i].size() + 1;
    }
    // Finishing consumes the builder, hence the move; it is not used again.
    return std::move(builder).Finish();
}

struct BuildCase {
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> set;  // in byte order
};

}  // namespace

class WordSetBuild : public testing::TestWithParam<BuildCase> {};

TEST_P(WordSetBuild, HoldsEachWordOnceInByteOrder) {
    const WordSet set = Built(GetParam().added);
    EXPECT_EQ(InOrder(set), GetParam().set);
    EXPECT_EQ(set.Size(), GetParam().set.size());
    for (const std::string& word : GetParam().added) {
        EXPECT_TRUE(set.Contains(word)) << word;
    }
    // "tean" would sort between "tea" and "teas", "TEA" before both and "zz" after everything, so
    // the lookup misses in the middle and at both ends. The empty set has to miss on them too.
    for (std::string_view absent : {"t", "tean", "TEA", "ea", "zz"}) {
        EXPECT_FALSE(set.Contains(absent))
            << absent << ": prefixes, extensions and other cases are other words";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSetBuild,
    testing::Values(
        BuildCase{"Sorted", {"", "te", "tea", "teas"}, {"", "te", "tea", "teas"}},
        BuildCase{"SortedButTheEmptyWordLast", {"te", "tea", "teas", ""}, {"", "te", "tea", "teas"}},
        BuildCase{"Shuffled", {"teas", "", "tea", "te"}, {"", "te", "tea", "teas"}},
        BuildCase{
            "RepeatsInAndOutOfOrder", {"tea", "tea", "te", "teas", "te", ""}, {"", "te", "tea", "teas"}},
        BuildCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many words, most in order and some not, the text they came from reused: every word stays findable by its
// bytes.
TEST(WordSet, ManyWordsInAndOutOfOrder) {
    WordSet::Builder builder;
    std::string word;
    for (int i = 0; i < 5000; ++i) {
        const int swapped = i % 100 == 49   ? i + 50
                            : i % 100 == 99 ? i - 50
                                            : i;  // 49 and 99 of each hundred trade places
        // The same string is overwritten on every pass and once more after the loop, so the set is
        // right only if the builder copies what it is given. With six digits throughout, byte
        // order is also numeric order.
        word = std::to_string(100000 + swapped);
        builder.Add(word);
    }
    word = "gone";
    const WordSet set = std::move(builder).Finish();
    EXPECT_EQ(set.Size(), 5000u);
    // Steps of 7 also land on traded places, such as 49 and 399.
    for (int i = 0; i < 5000; i += 7) {
        EXPECT_TRUE(set.Contains(std::to_string(100000 + i))) << i;
    }
    EXPECT_FALSE(set.Contains("105000"));
    EXPECT_EQ(InOrder(set).front(), "100000");
    EXPECT_EQ(InOrder(set).back(), "104999");
}

TEST(WordSet, EqualWhenTheSameWords) {
    EXPECT_EQ((WordSet{"a", "b", "c"}), (WordSet{"c", "a", "b", "a"}));
    EXPECT_NE((WordSet{"a", "b"}), (WordSet{"a", "b", "c"}));
    EXPECT_NE((WordSet{"a", "b"}), (WordSet{"a", "d"}));
    EXPECT_EQ(WordSet{}, WordSet{});
}
