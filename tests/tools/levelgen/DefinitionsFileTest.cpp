#include "tools/levelgen/DefinitionsFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>

#include "tools/levelgen/WordSource.h"

namespace levelgen {
namespace {

// The Debian WordNet database, read once for every test here.
const WordNet& Dictionary() {
    static const WordNet wordNet(WordSourcePaths{}.wordNetDir);
    return wordNet;
}

std::string Bases(const Entry& entry) {
    std::string out;
    for (const BaseForm& b : entry.bases) {
        out += std::string(1, b.speech) + "=" + b.base + " " + b.form + ";";
    }
    return out;
}

TEST(WordNetLookupTest, InflectedFormsNameTheirBase) {
    ASSERT_TRUE(Dictionary().Loaded());
    struct Case {
        const char* word;
        const char* bases;
    };
    for (const Case& c : {
             Case{"cats", "n=cat plural;"},
             Case{"mice", "n=mouse plural;"},    // irregular
             Case{"went", "v=go past form;"},    // irregular
             Case{"was", "v=be past form;"},     // ends in s, yet no third person
             Case{"are", "v=be present form;"},  // the verb "be" form by form
             Case{"running", "v=run present participle;"},
             Case{"walked", "v=walk past form;"},
             Case{"bigger", "a=big comparative;"},
             Case{"best", "a=good superlative;r=well superlative;"},
             Case{"hunger", ""},  // a word of its own, not a comparative of "hung"
             Case{"cat", ""},
         }) {
        EXPECT_EQ(Bases(Dictionary().Lookup(c.word, 2)), c.bases) << c.word;
    }
}

TEST(WordNetLookupTest, OwnSensesComeAsSentencesWithoutWhatMustNotBeShown) {
    // "saw" is a word of its own before it is a form of "see".
    const Entry saw = Dictionary().Lookup("saw", 2);
    ASSERT_FALSE(saw.senses.empty());
    EXPECT_NE(Bases(saw).find("v=see past form;"), std::string::npos);
    // At most two senses per part of speech, each a sentence without the gloss's examples.
    const Entry run = Dictionary().Lookup("Run", 2);
    std::map<char, int> perSpeech;
    for (const Sense& s : run.senses) {
        ++perSpeech[s.speech];
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(s.gloss.front()))) << s.gloss;
        EXPECT_EQ(s.gloss.back(), '.') << s.gloss;
        EXPECT_EQ(s.gloss.find('"'), std::string::npos) << s.gloss;
    }
    EXPECT_EQ(perSpeech, (std::map<char, int>{{'n', 2}, {'v', 2}}));
    // The first verb sense of "screw" is vulgar: it is passed over.
    const Entry screw = Dictionary().Lookup("screw", 2);
    for (const Sense& s : screw.senses) {
        EXPECT_EQ(s.gloss.find("sexual"), std::string::npos) << s.gloss;
    }
    EXPECT_TRUE(Dictionary().Lookup("qzxv", 2).senses.empty());
}

TEST(DefinitionsFileTest, OneSortedLinePerKnownWordAndEveryBaseHasItsLine) {
    const auto file = DefinitionsFile::Build(Dictionary(), {"cats", "qzxv", "walked", "went"});
    EXPECT_EQ(file.definedWords, 3u);
    std::istringstream in(file.text);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        words.push_back(line.substr(0, line.find('\t')));
    }
    // The bases get lines of their own senses, so every reference can be followed.
    EXPECT_EQ(words, (std::vector<std::string>{"cat", "cats", "go", "walk", "walked", "went"}));
    EXPECT_NE(file.text.find("cats\tn=cat plural\n"), std::string::npos);
    EXPECT_TRUE(file.text.starts_with("cat\tn Feline mammal")) << file.text;
}

// Adverbs and nouns WordNet lacks, made regularly of adjectives it has, are defined as dictionaries define
// them; a word only looking like one is not.
TEST(DefinitionsFileTest, AdverbsAndQualitiesOfKnownAdjectivesAreDefined) {
    const auto file =
        DefinitionsFile::Build(Dictionary(), {"alphanumerically", "dourness", "qzxvly", "sassily"});
    EXPECT_EQ(file.text,
              "alphanumerically\tr In an alphanumerical manner.\n"
              "dourness\tn The quality of being dour.\n"
              "sassily\tr In a sassy manner.\n");
}

// A British spelling answers through its American word; an override comes first, and only once.
TEST(DefinitionsFileTest, BritishSpellingsAndOverridesAreDefined) {
    const auto overrides =
        SenseOverrides::FromText("# comment\nail\tv\tbe ill or unwell\nbad\tx\tnot a speech\n");
    const auto file = DefinitionsFile::Build(Dictionary(), {"ail", "bad", "colour", "litres"},
                                             {{"colour", "color"}, {"litres", "liters"}}, overrides);
    std::map<std::string, std::string> lines;
    std::istringstream in(file.text);
    for (std::string line; std::getline(in, line);) {
        lines[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    }
    EXPECT_TRUE(lines["ail"].starts_with("v Be ill or unwell.\t")) << lines["ail"];
    EXPECT_EQ(lines["ail"].find("Be ill or unwell.", 5), std::string::npos) << lines["ail"];
    EXPECT_FALSE(lines["bad"].starts_with("x")) << lines["bad"];
    EXPECT_NE(lines["colour"].find("n=color British spelling"), std::string::npos) << lines["colour"];
    EXPECT_NE(lines["litres"].find("n=liter British plural"), std::string::npos) << lines["litres"];
    EXPECT_TRUE(lines.contains("color"));
}

}  // namespace
}  // namespace levelgen
