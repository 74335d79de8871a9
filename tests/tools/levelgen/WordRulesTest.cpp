/*
 * Tests which words the game accepts, which of them a level may ask for, and what is shown to
 * explain them. WordFilter and the spelling helpers of TargetForms are tried on fixed input; the
 * other tests go through Words(), which loads the real lists once and shares them. The tables pair
 * refused words with lookalikes that must pass, so a rule made too broad fails as surely as one
 * made too narrow. A change in the installed lists can therefore change results here.
 */
#include <gtest/gtest.h>

#include "tools/levelgen/TargetForms.h"
#include "tools/levelgen/WordFilter.h"
#include "tools/levelgen/WordSource.h"

namespace levelgen {
namespace {

// The Debian lists and the generator's data files, read once for every test here.
const WordSource& Words() {
    // Built at the first call and kept until the program ends, so references into it stay good
    // across tests. The pool lives only while the lists are loaded.
    static const WordSource words = [] {
        WorkerPool pool(0);
        return WordSource(WordSourcePaths{}, pool);
    }();
    return words;
}

TEST(WordFilterTest, EntriesRefuseTheirInflectionsAndWildcardsTheirCompounds) {
    // The second argument names words that stand on their own. It spares "peer", which would
    // otherwise read as a form of "pee", and "coked", while "coking" is still refused through
    // "coke".
    const WordFilter filter({"bitch", "pee", "stab", "lynch", "coke", "*fuck*", "shit*", "*hole"},
                            [](const std::string& word) { return word == "peer" || word == "coked"; });
    struct Case {
        const char* word;
        bool refused;
    };
    // The star tells where more letters may stand: "shit*" takes "shithead" but not "mishit", and
    // "*hole" takes "keyhole" but not "holes". An entry without a star covers inflections, not any
    // word containing it, so "stab" leaves "stable" alone and "pee" leaves "speed".
    for (const Case c : {
             Case{"bitch", true},   Case{"bitched", true}, Case{"bitches", true},      Case{"bitchy", true},
             Case{"lynched", true}, Case{"stabbed", true}, Case{"stabbing", true},     Case{"peed", true},
             Case{"peer", false},  // a word of its own
             Case{"coking", true},  Case{"coked", false},  Case{"motherfucker", true}, Case{"shithead", true},
             Case{"mishit", false}, Case{"keyhole", true}, Case{"holes", false},       Case{"stable", false},
             Case{"speed", false},  Case{"pitch", false},
         }) {
        EXPECT_EQ(filter.Refuses(c.word), c.refused) << c.word;
    }
    // Text is checked word by word and regardless of case, so STABBED is caught while "stable"
    // passes.
    EXPECT_TRUE(filter.RefusesAnyWordOf("He was STABBED twice."));
    EXPECT_FALSE(filter.RefusesAnyWordOf("A stable pitch."));
}

TEST(TargetFormsTest, OnlyTheFormsPlayersUseMayBeTargets) {
    // Stops here with the loader's own message; without the lists, the failures below would
    // mislead.
    ASSERT_TRUE(Words().Problem().empty()) << Words().Problem();
    const TargetForms forms(Words().Dictionary(), Words().Abbreviations(),
                            [](const std::string& word) { return Words().Rank(word); });
    struct Case {
        const char* word;
        bool refused;
    };
    // Length alone does not decide: "happy" has two syllables like "loyal", yet "happier" passes
    // and "loyaler" does not. Nor does a final s make a plural, as "his" and "has" show.
    for (const Case c : {
             // comparatives and superlatives of adjectives of two syllables or more
             Case{"uniquer", true},
             Case{"loyaler", true},
             Case{"acrider", true},
             Case{"inanest", true},
             Case{"bigger", false},
             Case{"larger", false},
             Case{"happier", false},
             Case{"easiest", false},
             // regular pasts where the irregular one is the word
             Case{"payed", true},
             Case{"hided", true},
             Case{"teared", true},
             Case{"costed", true},
             Case{"walked", false},
             Case{"burned", false},
             Case{"learned", false},
             Case{"paid", false},
             // plurals of letters and abbreviations
             Case{"pis", true},
             Case{"secs", true},
             Case{"ins", true},
             Case{"cats", false},
             Case{"his", false},
             Case{"has", false},
             // a noun bent into a verb nobody uses
             Case{"ginned", true},
             Case{"booked", false},
         }) {
        // Refusal gives its reason as text, and an empty text means the word may be a target.
        EXPECT_EQ(!forms.Refusal(c.word).empty(), c.refused) << c.word << ": " << forms.Refusal(c.word);
    }
}

TEST(TargetFormsTest, SyllablesAndPluralPairsReadFromTheSpelling) {
    // The spellings that mislead a count of vowels: a silent e in "large" and "inane", a sounded
    // ending in "simple", y as a vowel in "happy", and three vowels making one sound in
    // "beautiful".
    for (const auto& [word, syllables] : std::vector<std::pair<const char*, int>>{{"big", 1},
                                                                                  {"large", 1},
                                                                                  {"loyal", 2},
                                                                                  {"happy", 2},
                                                                                  {"simple", 2},
                                                                                  {"unique", 2},
                                                                                  {"inane", 2},
                                                                                  {"yes", 1},
                                                                                  {"beautiful", 3}}) {
        EXPECT_EQ(TargetForms::Syllables(word), syllables) << word;
    }
    EXPECT_TRUE(TargetForms::IsPluralOf("books", "book"));
    EXPECT_TRUE(TargetForms::IsPluralOf("boxes", "box"));
    EXPECT_TRUE(TargetForms::IsPluralOf("cities", "city"));
    // The order of arguments matters: the plural comes first. "boost" below is "boos" plus one
    // letter, so a matching beginning and a greater length are not enough.
    EXPECT_FALSE(TargetForms::IsPluralOf("book", "books"));
    EXPECT_FALSE(TargetForms::IsPluralOf("boost", "boos"));
}

TEST(WordSourceTest, AcceptedWordsAndTargetsFollowTheLists) {
    const auto& valid = Words().ValidWords();
    // A binary search gives right answers only while ValidWords is sorted; the targets are
    // searched one by one and need no order.
    auto accepted = [&](const char* word) { return std::binary_search(valid.begin(), valid.end(), word); };
    auto target = [&](const char* word) {
        const auto& t = Words().Targets();
        return std::any_of(t.begin(), t.end(), [&](const TargetWord& w) { return w.word == word; });
    };
    struct Case {
        const char* word;
        bool accepted;
        bool target;
    };
    // Accepted and target are separate answers. A word with true and false may be entered as an
    // extra, but no level asks for it; no row has a target that is not accepted.
    for (const Case c : {
             Case{"cunts", false, false},  Case{"bitched", false, false},  // never accepted, in every form
             Case{"phallus", true, false}, Case{"lynched", true, false},   // extras only
             Case{"stoned", true, false},  Case{"midget", true, false},
             Case{"racist", true, false},  Case{"bogged", true, false},  // no readable sense
             Case{"sic", true, false},  // forms no reader knows as words of their own
             Case{"non", true, false},     Case{"cant", true, false},
             Case{"thou", true, false},    Case{"weer", true, false},
             Case{"they", true, true},  // no form of "thee"
             Case{"his", true, true},   // a function word with a curated sense
             Case{"app", true, false},  // common words the lists lack
             Case{"kerb", true, false},    Case{"gaol", true, false},
             Case{"wog", false, false},  // a slur in every form
             Case{"wogs", false, false},   Case{"orgy", true, false},
             Case{"color", true, false},  // a spelling variant is never a target
             Case{"liter", true, false},   Case{"jerk", true, false},
             Case{"pended", true, false},                                // accepted, but an odd form
             Case{"centre", true, false},  Case{"colour", true, false},  // British spellings, extras only
             Case{"center", true, false},  Case{"stone", true, true},
             Case{"abbr", false, false},   Case{"blvd", false, false},
             Case{"pis", true, false},     Case{"uniquer", true, false},
         }) {
        EXPECT_EQ(accepted(c.word), c.accepted) << c.word;
        EXPECT_EQ(target(c.word), c.target) << c.word;
    }
    // The British spelling is the key. A missing one makes at() throw, which fails the test.
    EXPECT_EQ(Words().AmericanSpellings().at("centre"), "center");
    EXPECT_EQ(Words().AmericanSpellings().at("colour"), "color");
}

TEST(WordSourceTest, DefinitionsPickTheExpectedSenseAndCleanExamples) {
    // The word's own entry before a comparative of "pet"; the override before the number one.
    const auto peter = Words().Define("peter");
    // Guards the dereference below, since Define may come back with nothing.
    ASSERT_TRUE(peter);
    EXPECT_EQ(peter->speech, "verb");
    const auto ace = Words().Define("ace");
    ASSERT_TRUE(ace);
    EXPECT_EQ(ace->explain.find("number"), std::string::npos) << ace->explain;
    for (const char* word : {"run", "walked", "cats", "grass", "shoot", "ace"}) {
        const auto definition = Words().Define(word);
        ASSERT_TRUE(definition) << word;
        // The example must not give the word away. The search is for the letters anywhere, so
        // "running" would fail for "run"; it minds case, and an empty example passes.
        EXPECT_EQ(definition->example.find(word), std::string::npos) << word << ": " << definition->example;
        EXPECT_FALSE(Words().RefusesText(definition->example)) << word << ": " << definition->example;
    }
}

}  // namespace
}  // namespace levelgen
