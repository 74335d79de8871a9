/*
 * Holds the shipped levels, accepted words, definitions and titles against the generator's own
 * rules and against short lists of sample words. The data comes from the shared ContentData
 * instance, and the definitions are read here from their own file on first use. Level words are
 * lowercased before they are looked up or counted. Limits on how often something may occur are
 * shares of the number of levels, so they move with the size of the catalogue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ContentData.h"
#include "tools/levelgen/TargetForms.h"
#include "tools/levelgen/WordNet.h"

// The shipped words read as a puzzle editor would have them: targets are words of their own with a plain
// definition, filler does not repeat, slurs are never accepted, and the names of packs and chapters vary.
namespace content {
namespace {

const ContentData& Data() {
    return ContentData::Get();
}

// A word used in several levels appears once, so this suits membership checks but not counting.
std::set<std::string> Targets() {
    std::set<std::string> targets;
    for (const auto& level : Data().levels) {
        for (const auto& w : level.info.Words()) {
            targets.insert(Lower(w.Word));
        }
    }
    return targets;
}

// definitions.txt: word -> the rest of its line.
const std::map<std::string, std::string>& Definitions() {
    static const std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> read;
        std::ifstream in(Data().root + "/definitions.txt");
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            // A line "sun", tab, "n The star" gives the key "sun" and the value "n The star". A
            // line without a tab becomes a key with empty text, and a repeated word keeps its last
            // line.
            read[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
        }
        return read;
    }();
    return lines;
}

// Asks the generator's current rules about levels that are already written, so tightening a rule
// fails here until the affected levels are replaced.
TEST(Editorial, EveryTargetIsAWordOfItsOwnWithOnePlainSpellingAndAPlainDefinition) {
    const auto& words = ContentData::Words();
    for (const auto& level : Data().levels) {
        for (const auto& w : level.info.Words()) {
            const std::string word = Lower(w.Word);
            EXPECT_FALSE(words.NeverTargetForms().Refuses(word)) << word << " in level " << level.gameNumber;
            EXPECT_FALSE(words.NeverTarget().Refuses(word)) << word << " in level " << level.gameNumber;
            EXPECT_FALSE(words.SpellingVariants().contains(word)) << word << " in level " << level.gameNumber;
            EXPECT_FALSE(w.explain.empty()) << word << " in level " << level.gameNumber;
            // The definition must not name the word it explains.
            EXPECT_FALSE(levelgen::WordNet::NamesWord(w.explain, word)) << word << ": " << w.explain;
        }
    }
    // A few of each kind the editors found, none of which may come back.
    const auto targets = Targets();
    // Being barred as a target must not remove a word from the accepted list, so each one is
    // checked on both sides.
    for (const char* word :
         {"hes",    "sic",  "non",   "anon",  "cant",  "wont",  "weer",  "liker",  "lefter",
          "realer", "thee", "thou",  "unto",  "wive",  "flied", "unset", "pended", "dope",
          "sexed",  "orgy", "liter", "color", "favor", "odor",  "fiber", "mold"}) {
        EXPECT_FALSE(targets.contains(word)) << word;
        EXPECT_TRUE(Data().validWords.contains(word)) << word << " stays an extra word";
    }
}

TEST(Editorial, FillerIsRareAndMostLevelsUseEveryLetterInABaseWord) {
    std::map<std::string, int> shortUses;
    for (const auto& level : Data().levels) {
        for (const auto& w : level.info.Words()) {
            // Only three-letter words add to the count. Longer ones still get an entry of 0, which
            // passes the limit below.
            shortUses[Lower(w.Word)] += w.Word.size() == 3 ? 1 : 0;
        }
    }
    const auto levels = static_cast<int>(Data().levels.size());
    for (const auto& [word, uses] : shortUses) {
        // At most one use per hundred levels, multiplied out to avoid the rounding of a division:
        // with 250 levels, 2 uses pass (200) and 3 fail (300).
        EXPECT_LE(uses * 100, levels) << word << " is a target in " << uses << " levels";
    }
    int inflected = 0;
    for (const auto& level : Data().levels) {
        // One full-length word that is not an inflection clears this flag. A level without any
        // full-length word keeps it set and so counts towards the limit.
        bool allInflected = true;
        for (const auto& w : level.info.Words()) {
            if (w.Word.size() == level.info.LetterStr().size()) {
                allInflected = allInflected && levelgen::TargetForms::IsInflection(
                                                   ContentData::Words().Dictionary(), Lower(w.Word));
            }
        }
        inflected += allInflected ? 1 : 0;
    }
    // At most three levels in ten: of 250 levels, 75 pass (750 against 750) and 76 fail.
    EXPECT_LE(inflected * 10, levels * 3) << inflected << " levels use every letter in an inflection only";
    struct Case {
        const char* word;
        bool inflection;
    };
    // "news", "seed" and "string" end like inflected words but are not, so judging by the ending
    // alone would fail these cases.
    for (const Case c :
         {Case{"stones", true}, Case{"played", true}, Case{"singing", true}, Case{"stone", false},
          Case{"news", false}, Case{"seed", false}, Case{"string", false}}) {
        EXPECT_EQ(levelgen::TargetForms::IsInflection(ContentData::Words().Dictionary(), c.word),
                  c.inflection)
            << c.word;
    }
}

TEST(Editorial, SlursAreRefusedInEveryFormAndCommonModernAndBritishWordsAccepted) {
    // The lookup matches whole entries exactly, so singular and plural have to be listed
    // separately.
    for (const char* word :
         {"wog", "wogs", "paki", "pakis", "dago", "kraut", "krauts", "honky", "squaw", "yid", "redskin",
          "redskins", "golliwog", "poofter", "tranny", "raghead", "ragheads"}) {
        EXPECT_FALSE(Data().validWords.contains(word)) << word;
    }
    for (const char* word : {"app", "apps", "bro", "yay", "vlog", "dreamt", "mum", "mums", "gaol", "kerb",
                             "biro", "colour", "litre"}) {
        EXPECT_TRUE(Data().validWords.contains(word)) << word;
        // Acceptance and definition come from different files, so a word added to only one of them
        // fails here.
        EXPECT_TRUE(Definitions().contains(word)) << word << " has a definition";
    }
}

TEST(Editorial, DefinitionsKeepAWordsOwnEntryAndOpenWithTheEverydaySense) {
    struct Case {
        const char* word;
        const char* starts;   // the first field of its line
        const char* missing;  // a form note that would be false
    };
    // The space that closes fragments such as "=see " ends the base word, so a note pointing to a
    // longer word starting with "see" does not match.
    for (const Case c :
         {Case{"his", "a Belonging to", "=hi "}, Case{"seed", "n ", "=see "}, Case{"feed", "v ", "=fee "},
          Case{"liter", "n ", "=lit "}, Case{"teenager", "n ", "comparative"},
          Case{"the", "a Used before a noun", ""}, Case{"and", "r ", ""},
          Case{"now", "r At the present time", ""}, Case{"sun", "n The star", ""}}) {
        // Stops the test before at() would throw for a missing word.
        ASSERT_TRUE(Definitions().contains(c.word)) << c.word;
        const std::string& line = Definitions().at(c.word);
        EXPECT_TRUE(line.starts_with(c.starts)) << c.word << ": " << line;
        // An empty fragment means there is nothing to rule out. It has to be skipped, since find
        // would report it at position 0 and fail the case.
        if (*c.missing != '\0') {
            EXPECT_EQ(line.find(c.missing), std::string::npos) << c.word << ": " << line;
        }
    }
    // The saw is a tool, but "saw" is still the past of "see".
    EXPECT_NE(Definitions().at("saw").find("v=see past form"), std::string::npos);
}

TEST(Editorial, NamesShareNoWordAndRunInNoAlphabeticalOrder) {
    std::set<std::string> packWords;
    std::vector<std::string> packs;
    std::vector<std::string> chapters;
    for (const auto& pack : Data().packs) {
        packs.push_back(pack.packTitle);
        packWords.insert(Lower(pack.packTitle));
        for (const auto& chapter : pack.chapters) {
            chapters.push_back(chapter.displayTitle);
        }
    }
    std::map<std::string, std::string> chapterOfWord;
    for (const auto& title : chapters) {
        std::istringstream words(Lower(title));
        for (std::string word; words >> word;) {
            EXPECT_FALSE(packWords.contains(word)) << title << " reuses a pack title";
            // emplace leaves an existing entry alone, so on a clash the iterator gives the earlier
            // title for the message. A word repeated within one title fails too.
            const auto [it, added] = chapterOfWord.emplace(word, title);
            EXPECT_TRUE(added) << title << " and " << it->second << " share " << word;
        }
    }
    // Slides a window of three over each list and fails on three neighbours in strictly rising
    // order: "Amber, Birch, Cedar" fails, "Amber, Cedar, Birch" passes. Chapters form one flat
    // list, so a window can span two packs, and lists shorter than three pass unchecked.
    for (const auto* names : {&packs, &chapters}) {
        for (std::size_t i = 2; i < names->size(); ++i) {
            EXPECT_FALSE((*names)[i - 2] < (*names)[i - 1] && (*names)[i - 1] < (*names)[i])
                << (*names)[i - 2] << ", " << (*names)[i - 1] << ", " << (*names)[i];
        }
    }
}

}  // namespace
}  // namespace content
