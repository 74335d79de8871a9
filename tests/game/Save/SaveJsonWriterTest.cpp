/*
 * Checks the text that Utils::ConvertToJsonString writes for a SaveValue in two ways. The table of
 * cases pins the exact output, since key order and the lack of spaces count as part of the format.
 * The round trip tests hand the output to the JSON parser and compare what comes back, so they
 * check the meaning and not the spelling.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/Save/SaveValue.h"
#include "game/Utils/Utils.h"

using Ferlo::SaveValue;
using Ferlo::Utils;

namespace {

struct WriterCase {
    const char* name;
    SaveValue value;
    // When true, the finished text is escaped once more so it can sit inside another JSON string.
    // Content is then escaped twice: a"b becomes a\"b and then a\\\"b.
    bool addQuoteEscapes;
    std::string expected;
};

// Shared by two cases, so the same value is pinned both with and without the extra escapes.
SaveValue::Dictionary VersionExample() {
    return {{"version", 2}, {"levels", SaveValue::List{}}, {"name", "AB"}, {"on", true}};
}

class SaveJsonWriter : public testing::TestWithParam<WriterCase> {};

TEST_P(SaveJsonWriter, WritesCompactJson) {
    const WriterCase& c = GetParam();
    EXPECT_EQ(Utils::ConvertToJsonString(c.value, c.addQuoteEscapes), c.expected);
}

// The name of a case becomes part of the test name, so it must be unique and made of letters and
// digits. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveJsonWriter,
    testing::Values(
        WriterCase{"EmptyDictionary", SaveValue::Dictionary{}, false, "{}"},
        WriterCase{"EmptyList", SaveValue::List{}, false, "[]"},
        WriterCase{"InsertionOrderAndKinds", VersionExample(), false,
                   R"({"version":2,"levels":[],"name":"AB","on":true})"},
        WriterCase{
            "SoundSection",
            SaveValue::Dictionary{{"sound_manager", SaveValue::Dictionary{{"is_music_on", true},
                                                                          {"is_sound_effects_on", false}}}},
            false, R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})"},
        WriterCase{"KeysNotSorted", SaveValue::Dictionary{{"z", 1}, {"a", 2}, {"m", 3}}, false,
                   R"({"z":1,"a":2,"m":3})"},
        WriterCase{"Integers", SaveValue::List{0, -7, 2147483647, -2147483647 - 1}, false,
                   "[0,-7,2147483647,-2147483648]"},
        WriterCase{
            "NestedContainers",
            SaveValue::List{SaveValue::List{}, SaveValue::Dictionary{}, SaveValue::List{SaveValue::List{1}}},
            false, "[[],{},[[1]]]"},
        WriterCase{"PlainStringsVerbatim", SaveValue::List{"found it", "ÄÖ ü", ""}, false,
                   R"(["found it","ÄÖ ü",""])"},
        WriterCase{"QuoteBackslashControlEscaped", SaveValue{std::string("a\"b\\c\n\t\r\b\f\x01\x1f")}, false,
                   R"("a\"b\\c\n\t\r\b\f\u0001\u001f")"},
        WriterCase{"QuoteEscapesOnEmittedQuotes", VersionExample(), true,
                   R"({\"version\":2,\"levels\":[],\"name\":\"AB\",\"on\":true})"},
        WriterCase{"QuoteEscapesEscapeContentTwice", SaveValue::Dictionary{{"k", "a\"b"}}, true,
                   R"({\"k\":\"a\\\"b\"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a string holds, the file still parses and gives the string back.
TEST(SaveJsonWriterRoundTrip, EveryByteValueSurvivesTheReader) {
    std::string all;
    // Stops at 127 because a lone byte from 128 up is not valid UTF-8 and the parser would reject
    // it.
    for (int c = 1; c < 128; ++c) {
        all += char(c);
    }
    // Characters of two, three and four bytes in UTF-8.
    all += "é€😀";
    // The string serves as key and as value, so both ways of writing it are covered.
    SaveValue::Dictionary section{{all, all}, {"list", SaveValue::List{all}}};
    nlohmann::json parsed = nlohmann::json::parse(Utils::ConvertToJsonString(section, false));
    EXPECT_EQ(parsed[all], all);
    EXPECT_EQ(parsed["list"][0], all);
}

TEST(SaveJsonWriterRoundTrip, QuoteEscapedOutputEmbedsInAJsonString) {
    SaveValue::Dictionary section{{"word", "say \"hi\"\n"}, {"n", -3}};
    std::string inner = Utils::ConvertToJsonString(section, true);
    // An unescaped quote in the inner text would end the string early and make the parse throw.
    // Parsing takes off one layer of escapes, which leaves the plain output.
    nlohmann::json outer = nlohmann::json::parse("{\"embedded\":\"" + inner + "\"}");
    EXPECT_EQ(outer["embedded"].get<std::string>(), Utils::ConvertToJsonString(section, false));
}

}  // namespace
