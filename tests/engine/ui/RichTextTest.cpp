/*
 * Checks how markup text is split into styled runs, and that escaped text comes back from the
 * parser unchanged. Small builders make the expected runs, a table pairs each markup string with
 * its runs, and one parameterized test compares the two lists whole. A last test wraps escaped
 * strings in a size tag and parses them again. The tests share no mutable state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using engine::Color;
using engine::RichText;
using engine::TextRun;

namespace {

TextRun Plain(std::string text) {
    TextRun r;
    r.text = std::move(text);
    return r;
}
// A size of 0 stands for no size tag: it is what the bold cases without one expect from the
// parser.
TextRun Bold(std::string text, float size = 0) {
    TextRun r = Plain(std::move(text));
    r.bold = true;
    r.size = size;
    return r;
}
TextRun Sized(std::string text, float size) {
    TextRun r = Plain(std::move(text));
    r.size = size;
    return r;
}
// The flag is set along with the value, since a run without a colour tag is expected to have the
// flag unset, whatever its colour field holds.
TextRun Colored(std::string text, Color c, float size = 0) {
    TextRun r = Plain(std::move(text));
    r.hasColor = true;
    r.color = c;
    r.size = size;
    return r;
}

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
struct Case {
    const char* name;
    std::string markup;
    std::vector<TextRun> runs;
};

const Color Dark = Color::FromHex(0x242424);

}  // namespace

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const Case& c = GetParam();
    // Comparing whole lists checks the number and order of the runs as well as their text and
    // style, so a missed merge or an extra empty run fails too.
    EXPECT_EQ(RichText::Parse(c.markup), c.runs) << c.markup;
}

// A tag that can't be read is expected to stay in the text as written, with no effect on style. In
// the noparse case the bold tag opens before the block, so the inner size and close tags are plain
// characters, the bold lasts until the final close tag, and everything joins into one run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(
        Case{"plain", "hello world", {Plain("hello world")}}, Case{"empty", "", {}},
        Case{"bold", "a<b>b</b>c", {Plain("a"), Bold("b"), Plain("c")}},
        Case{"size", "<size=46>x</size>y", {Sized("x", 46), Plain("y")}},
        Case{"colorHex6", "<color=#242424>dark</color>", {Colored("dark", Dark)}},
        Case{"colorQuoted", "<color='#242424'>dark</color>", {Colored("dark", Dark)}},
        Case{"colorDoubleQuoted", "<color=\"#242424\">dark</color>", {Colored("dark", Dark)}},
        Case{"colorHex8", "<color=#FF000080>half</color>", {Colored("half", Color(1, 0, 0, 128 / 255.0f))}},
        Case{"colorLowerHex", "<color=#ff8000>o</color>", {Colored("o", Color::FromHex(0xFF8000))}},
        // The dictionary popup's header: all three nested, closed innermost first.
        Case{"nestedHeader",
             "<b><size=64><color='#242424'>word</color></size></b>\r\n\r\n",
             {[] {
                  // No builder sets all three styles, so bold is added to a run that already has
                  // colour and size.
                  TextRun r = Colored("word", Dark, 64);
                  r.bold = true;
                  return r;
              }(),
              Plain("\r\n\r\n")}},
        Case{"innerSizeWins",
             "<size=10>a<size=20>b</size>c</size>",
             {Sized("a", 10), Sized("b", 20), Sized("c", 10)}},
        Case{"unclosedRunsToEnd", "<b>open", {Bold("open")}},
        Case{"adjacentSameStyleMerge", "<b>a</b><b>b</b>", {Bold("ab")}},
        Case{"unknownTagStays", "<i>x</i>", {Plain("<i>x</i>")}},
        Case{"strayCloseStays", "a</b>b", {Plain("a</b>b")}},
        Case{"badColorStays", "<color=#12>x</color>", {Plain("<color=#12>x</color>")}},
        Case{"badSizeStays", "<size=big>x", {Plain("<size=big>x")}},
        Case{"fractionalSize", "<size=40.5>x</size>", {Sized("x", 40.5f)}},
        Case{"quotedSize", "<size='46'>x</size>", {Sized("x", 46)}},
        // Only a plain positive number is a size: no sign, spaces, infinity, hex or trailing text.
        Case{"signedSizeStays", "<size=+46>x", {Plain("<size=+46>x")}},
        Case{"negativeSizeStays", "<size=-46>x", {Plain("<size=-46>x")}},
        Case{"spacedSizeStays", "<size= 46>x", {Plain("<size= 46>x")}},
        Case{"infiniteSizeStays", "<size=inf>x", {Plain("<size=inf>x")}},
        Case{"hugeSizeStays", "<size=1e99>x", {Plain("<size=1e99>x")}},
        Case{"hexSizeStays", "<size=0x10>x", {Plain("<size=0x10>x")}},
        Case{"sizeWithUnitStays", "<size=46px>x", {Plain("<size=46px>x")}},
        Case{"lessThanIsText", "a < b > c", {Plain("a < b > c")}},
        Case{"unterminatedTag", "x <b", {Plain("x <b")}},
        Case{"noparseIsPlain", "<b>a<noparse><size=9>b</b></noparse>c</b>", {Bold("a<size=9>b</b>c")}},
        Case{"noparseUnclosedRunsToEnd", "<noparse><b>x", {Plain("<b>x")}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Escaped text reads back as itself, in the style around it, whatever tags (even the escape's own) it holds.
TEST(RichTextEscape, ShowsAnyTextAsWritten) {
    for (std::string text :
         {"plain", "", "<b>bold</b>", "<size=400>huge", "</color></size>", "</noparse><b>x",
          "<noparse>a</noparse>", "<</noparse>>", "a < b", "</noparse></noparse>"}) {
        // The size tag around the text shows that the escape neither ends nor changes the outer
        // style: one run of size 46 is expected, even where the text holds closing tags. Empty
        // text yields no run at all, not an empty one.
        EXPECT_EQ(RichText::Parse("<size=46>" + RichText::Escape(text) + "</size>"),
                  text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{Sized(text, 46)})
            << text;
    }
}
