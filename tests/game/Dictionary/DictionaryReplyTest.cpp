/*
 * Checks how a reply body becomes the popup's text, without a scene or a server. The same
 * functions build the expected blocks in the fixture, so here the markup is spelled out by hand;
 * otherwise a change to it would go unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Popup/DictionaryPop.h"
#include "game/Popup/DictionaryReply.h"

namespace Ferlo {
namespace {

constexpr const char* Open = "<color='#242424'>";
constexpr const char* Close = "</color>";

// One numbered entry as the popup writes it, its line breaks inside the size tag.
std::string Item(int number, const std::string& speech, const std::string& text) {
    return "<size=46>  " + std::to_string(number) + ". </size><size=46>(" + speech + ")</size><size=46> " +
           text + "\r\n\r\n</size>";
}

TEST(DictionaryReplyTest, KeptEntriesAreNumberedWithoutCrossReferences) {
    // Of eight items only the first and last are kept. The others lack a non-empty string for the
    // text or the part of speech, or are no object. Numbers count kept items, so the eighth is
    // shown as 2; its unknown field is ignored.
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

TEST(DictionaryReplyTest, WhatIsNotAnArrayOfEntriesIsAnEmptyBlock) {
    // The last reply holds one complete item but no closing bracket, and even that item is not
    // shown: an array cut short yields nothing.
    for (const char* reply :
         {"", "<html>Service unavailable</html>", "{\"text\": \"x\", \"partOfSpeech\": \"n\"}", "42", "null",
          "[", "[]", "[1, [2], null]", "\xff\xfe[]", "[{\"text\": \"half\", \"partOfSpeech\": \"noun\"}"}) {
        EXPECT_EQ(DictionaryPop::ParseExplainResult(reply), std::string(Open) + Close) << reply;
    }
}

TEST(DictionaryReplyTest, CrossReferenceTagsGoAndTheWordsBetweenThemStay) {
    EXPECT_EQ(DictionaryReply::WithoutCrossReferences("<xref>a</xref> b <xref>c</xref>"), "a b c");
    // Tags are removed one by one, so unpaired ones go too. The match is case-sensitive, as the
    // next line shows.
    EXPECT_EQ(DictionaryReply::WithoutCrossReferences("<xref><xref>x"), "x");
    EXPECT_EQ(DictionaryReply::WithoutCrossReferences("<XREF>kept</XREF>"), "<XREF>kept</XREF>");
}

TEST(DictionaryReplyTest, TheHeaderShowsTheWordInLowerCase) {
    EXPECT_EQ(DictionaryPop::WordHeader("WoN"),
              "<b><size=64><color='#242424'>won</color></size></b>\r\n\r\n");
}

}  // namespace
}  // namespace Ferlo
