/*
 * Checks, without a scene or server, how a service reply becomes the popup's marked-up text.
 * DictionaryReply::Parse() picks the usable entries, strips their cross-reference tags and caps
 * them; DictionaryPop::ParseExplainResult() turns the same reply into numbered lines inside one
 * colour tag. Most expectations are exact strings, so a change in spacing or tag order fails here.
 * The markup test parses the result back into runs to check what a player would see.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/DictionaryReply.h"

namespace Ferlo {
namespace {

constexpr const char* Open = "<color='#242424'>";
constexpr const char* Close = "</color>";

// Line breaks belong inside the last size tag. Item(1, "noun", "x") gives "  1. ", "(noun)" and "
// x" with its breaks, each in its own size tag.
std::string Item(int number, const std::string& speech, const std::string& text) {
    return "<size=46>  " + std::to_string(number) + ". </size><size=46>(" + speech + ")</size><size=46> " +
           text + "\r\n\r\n</size>";
}

TEST(DictionaryReplyTest, KeptEntriesAreNumberedWithoutCrossReferences) {
    // Only the first and last of the eight items count. The others lack a text or a part of
    // speech, have an empty one, hold a number as text, or are not objects. Numbers are given
    // after the dropping, so "To vomit." becomes 2, and unknown keys such as "extra" do no harm.
    const std::string reply = R"([
        {"text": "A small <xref>feline</xref> kept as a <xref>pet</xref>.", "partOfSpeech": "noun",
         "sourceDictionary": "wiktionary"},
        {"text": "", "partOfSpeech": "noun"},
        {"partOfSpeech": "verb", "sourceDictionary": "wiktionary"},
        {"text": "No part of speech."},
        {"text": "Emptied.", "partOfSpeech": ""},
        {"text": 7, "partOfSpeech": "noun"},
        "not an object",
        {"text": "To vomit.", "partOfSpeech": "verb", "sourceDictionary": "wiktionary", "extra": [1, 2]}
    ])";
    EXPECT_EQ(DictionaryPop::ParseExplainResult(reply),
              Open + Item(1, "noun", "A small feline kept as a pet.") + Item(2, "verb", "To vomit.") + Close);
    const auto entries = DictionaryReply::Parse(reply);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].source, "wiktionary");
    EXPECT_EQ(entries[1].partOfSpeech, "verb");
}

// A reply without usable entries says so, and says whether it could be read at all.
TEST(DictionaryReplyTest, AReplyWithoutEntriesSaysWhy) {
    const std::string none =
        std::string(Open) + "<size=46>  " + DictionaryPop::NoDefinitionText + "\r\n\r\n</size>" + Close;
    const std::string unreadable =
        std::string(Open) + "<size=46>  " + DictionaryPop::UnreadableText + "\r\n\r\n</size>" + Close;
    // These are all readable lists. The last has a text that is empty only once its tags are
    // removed, so emptiness has to be judged after the stripping.
    for (const char* reply :
         {"[]", "[1, [2], null]", R"([{"text": "<xref></xref>", "partOfSpeech": "noun"}])"}) {
        EXPECT_EQ(DictionaryPop::ParseExplainResult(reply), none) << reply;
    }
    // Valid JSON that is not a list counts as unreadable too. So does a list cut off before its
    // closing bracket: the complete entry in it is not salvaged.
    for (const char* reply :
         {"", "<html>Service unavailable</html>", "{\"text\": \"x\", \"partOfSpeech\": \"n\"}", "42", "null",
          "[", "\xff\xfe[]", "[{\"text\": \"half\", \"partOfSpeech\": \"noun\"}"}) {
        EXPECT_EQ(DictionaryPop::ParseExplainResult(reply), unreadable) << reply;
    }
}

// Text from outside is shown as the text it is: tags in it are not markup, whatever they are.
TEST(DictionaryReplyTest, MarkupInAReplyIsShownAsText) {
    for (const std::string text :
         {"<size=400>huge</size>", "</color></size><b>bold", "a <noparse>b</noparse> c", "<color=#ff0000>red",
          "x < y > z", "<<size=9>>"}) {
        // The three opening braces are the list, the object and its first pair. With one fewer,
        // the reply would be a bare object and count as unreadable.
        const nlohmann::json reply = {{{"text", text}, {"partOfSpeech", "<b>noun"}}};
        const std::vector<engine::TextRun> runs =
            engine::RichText::Parse(DictionaryPop::ParseExplainResult(reply.dump()));
        std::string shown;
        for (const engine::TextRun& run : runs) {
            EXPECT_FALSE(run.bold) << text;
            EXPECT_EQ(run.size, 46) << text;
            EXPECT_EQ(run.color, engine::Color::FromHex(0x242424, false)) << text;
            shown += run.text;
        }
        // The part of speech comes from the reply as well, so its "<b>" must also appear as text.
        EXPECT_EQ(shown, "  1. (<b>noun) " + text + "\r\n\r\n");
    }
}

// However much a reply holds, a word keeps a few senses of a bounded length, cut at a character boundary.
TEST(DictionaryReplyTest, WhatIsKeptOfAReplyIsCapped) {
    nlohmann::json reply = nlohmann::json::array();
    reply.push_back({{"text", std::string(DictionaryReply::MaxSenseBytes - 1, 'a') + "\u00e9\u00e9"},
                     {"partOfSpeech", "noun"}});
    for (int i = 0; i < 60000; ++i) {
        reply.push_back({{"text", "sense " + std::to_string(i)}, {"partOfSpeech", "verb"}});
    }
    DictionaryReply::Kind kind;
    const auto entries = DictionaryReply::Parse(reply.dump(), kind);
    EXPECT_EQ(kind, DictionaryReply::Kind::Entries);
    ASSERT_EQ(entries.size(), DictionaryReply::MaxSenses);
    EXPECT_EQ(entries[0].definition, std::string(DictionaryReply::MaxSenseBytes - 1, 'a') + "\u2026");
    // The entries kept are the first ones, in the order of the reply.
    EXPECT_EQ(entries[1].definition, "sense 0");
    EXPECT_EQ(DictionaryReply::Parse(std::string(100000, '[') + std::string(100000, ']'), kind).size(), 0u);
    // Nesting this deep is still a readable list, so it must be told apart from an unreadable
    // reply.
    EXPECT_EQ(kind, DictionaryReply::Kind::NoEntries);
}

TEST(DictionaryReplyTest, CrossReferenceTagsGoAndTheWordsBetweenThemStay) {
    EXPECT_EQ(DictionaryReply::WithoutCrossReferences("<xref>a</xref> b <xref>c</xref>"), "a b c");
    // Tags are removed one by one, without looking for a matching partner.
    EXPECT_EQ(DictionaryReply::WithoutCrossReferences("<xref><xref>x"), "x");
    EXPECT_EQ(DictionaryReply::WithoutCrossReferences("<XREF>kept</XREF>"), "<XREF>kept</XREF>");
}

TEST(DictionaryReplyTest, TheHeaderShowsTheWordInLowerCase) {
    EXPECT_EQ(DictionaryPop::WordHeader("WoN"),
              "<b><size=64><color='#242424'>won</color></size></b>\r\n\r\n");
}

}  // namespace
}  // namespace Ferlo
