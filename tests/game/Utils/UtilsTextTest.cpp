/*
 * Covers the Utils helpers that need no scene: MD5, CSV splitting, small arithmetic, easing, list
 * operations, rotation and the clock. Most tests run a table of inputs and expected results,
 * either as parameterised suites or as loops within one test. PrintList has no result to compare,
 * so its output is read back from a log capture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Utils/Utils.h"

using Ferlo::Utils;

namespace {

struct Md5Case {
    std::string input;
    std::string digest;
};

class Md5Vectors : public testing::TestWithParam<Md5Case> {};

TEST_P(Md5Vectors, MatchesPublishedDigest) {
    EXPECT_EQ(Utils::CalculateMD5Hash(GetParam().input), GetParam().digest);
}

// Builds the long test input: ten digits eight times make 80 characters, which is more than one
// 64-byte MD5 block.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// RFC 1321 appendix A.5.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5Vectors,
    testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                    Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                    Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                    Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                    Md5Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                            "d174ab98d277d9f5a5611c2c9f419d9f"},
                    Md5Case{Repeat("1234567890", 8), "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5, TextIsHashedInItsAsciiForm) {
    // Each character outside ASCII counts as one '?' (two for one beyond the basic plane).
    EXPECT_EQ(Utils::CalculateMD5Hash("caf\xc3\xa9"), Utils::CalculateMD5Hash("caf?"));
    // Three UTF-8 bytes form one character here, so a single '?' is hashed, not three.
    EXPECT_EQ(Utils::CalculateMD5Hash("\xe2\x82\xac!"), Utils::CalculateMD5Hash("?!"));
    // Four UTF-8 bytes form one character that takes two UTF-16 units, and each unit becomes a
    // '?'.
    EXPECT_EQ(Utils::CalculateMD5Hash("\xf0\x9f\x98\x80"), Utils::CalculateMD5Hash("??"));
}

TEST(Md5, BlockBoundaryLengths) {
    // Lengths around the 56-byte padding limit and the 64-byte block.
    EXPECT_EQ(Utils::CalculateMD5Hash(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
    // MD5 appends one marker byte and eight length bytes. With 55 characters that fills a block
    // exactly (55 + 1 + 8 = 64); the 56th pushes the length into a second block.
    EXPECT_EQ(Utils::CalculateMD5Hash(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
    EXPECT_EQ(Utils::CalculateMD5Hash(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
}

struct CsvCase {
    const char* name;
    std::string text;
    char delimiter;
    std::vector<std::vector<std::string>> rows;
};

class ParseCsv : public testing::TestWithParam<CsvCase> {};

TEST_P(ParseCsv, SplitsLinesThenFields) {
    EXPECT_EQ(Utils::ParseCSVFile(GetParam().text, GetParam().delimiter), GetParam().rows);
}

// A text gives one row more than it has newlines, and a row one field more than it has delimiters.
// So empty text is one row with one empty field, and a final newline adds such a row too. Only the
// newline ends a line, which leaves a carriage return on the last field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCsv,
    testing::Values(CsvCase{"TwoLines", "a,b\nc,", ',', {{"a", "b"}, {"c", ""}}},
                    CsvCase{"Empty", "", ',', {{""}}},
                    CsvCase{"EmptyLinesRemain", "a\n\nb\n", ',', {{"a"}, {""}, {"b"}, {""}}},
                    CsvCase{"CarriageReturnStays", "a;b\r\nc", ';', {{"a", "b\r"}, {"c"}}},
                    CsvCase{"EmptyFieldsRemain", ",,", ',', {{"", "", ""}}},
                    CsvCase{"OtherDelimiter", "x,y|z", '|', {{"x,y", "z"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gcd, GreatestDivisorAboveOneElseOne) {
    struct Case {
        int a, b, gcd;
    };
    // The rows with a zero or negative argument expect 1, even 0 and 5, whose divisor in
    // mathematics is 5. In the last row 2147483646 is twice 1073741823 and one below the largest
    // int, so counting or multiplying past it would overflow.
    for (Case c : {Case{12, 18, 6}, Case{18, 12, 6}, Case{7, 13, 1}, Case{0, 5, 1}, Case{5, 0, 1},
                   Case{-4, 8, 1}, Case{1, 1, 1}, Case{9, 9, 9}, Case{2147483646, 1073741823, 1073741823}}) {
        EXPECT_EQ(Utils::GCD(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    }
}

TEST(CharToLower, OnlyAsciiCapitals) {
    struct Case {
        char16_t in, out;
    };
    // '@' and '[' are the direct neighbours of 'A' and 'Z' and catch a range that is one too wide.
    // The accented capital lies outside ASCII and stays as it is.
    for (Case c : {Case{u'A', u'a'}, Case{u'Z', u'z'}, Case{u'a', u'a'}, Case{u'1', u'1'},
                   Case{u'\u00C4', u'\u00C4'}, Case{u'@', u'@'}, Case{u'[', u'['}}) {
        EXPECT_EQ(Utils::CharToLower(c.in), c.out) << int(c.in);
    }
}

TEST(Easing, CubicInAndOut) {
    struct Case {
        float t, in, out;
    };
    // In is t cubed and out is its mirror, 1 - (1 - t) cubed: at 0.5 they give 0.125 and 1 - 0.125
    // = 0.875.
    for (Case c : {Case{0, 0, 0}, Case{0.5f, 0.125f, 0.875f}, Case{1, 1, 1}}) {
        EXPECT_FLOAT_EQ(Utils::EaseIn(c.t), c.in);
        EXPECT_FLOAT_EQ(Utils::EaseOut(c.t), c.out);
    }
}

TEST(ListUtils, FilterRemovesWhatThePredicateHoldsFor) {
    std::vector<int> list{1, 2, 3, 4};
    // The predicate names what to drop, not what to keep: 2 and 4 go, and the list is changed in
    // place.
    Utils::Filter<int>(list, [](const int& v) { return v % 2 == 0; });
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
}

TEST(ListUtils, MapKeepsOrderAndSize) {
    // Deliberately unsorted, so that a result in sorted order would fail.
    std::vector<int> list{3, 1, 2};
    std::vector<std::string> out =
        Utils::Map<std::string, int>(list, [](const int& v) { return std::to_string(v * 2); });
    EXPECT_EQ(out, (std::vector<std::string>{"6", "2", "4"}));
}

TEST(ListUtils, CompareListsMatchesAsMultisetsAndEmptiesOnSuccess) {
    struct Case {
        std::vector<int> a, b;
        bool equal;
    };
    // The second row has the same length and the same distinct values, but different counts, so
    // comparing lengths or sets would not be enough.
    for (Case c : {Case{{1, 2, 2}, {2, 1, 2}, true}, Case{{1, 2, 2}, {1, 1, 2}, false},
                   Case{{1}, {1, 1}, false}, Case{{}, {}, true}}) {
        // CompareLists empties the lists it is given, so it works on copies and the table row
        // stays whole.
        std::vector<int> a = c.a, b = c.b;
        EXPECT_EQ(Utils::CompareLists(a, b), c.equal);
        if (c.equal) {
            // Only a match promises empty lists; what remains after a mismatch is not checked.
            EXPECT_TRUE(a.empty() && b.empty());
        }
    }
}

TEST(ListUtils, PrintListJoinsWithCommas) {
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture logs;
    Utils::PrintList(std::vector<std::string>{"won", "own", "now"});
    Utils::PrintList(std::vector<int>{});
    // An empty list still logs one message, with empty text. The check is fatal because both
    // entries are indexed below.
    ASSERT_EQ(logs.Messages().size(), 2u);
    EXPECT_EQ(logs.Messages()[0].text, "won, own, now");
    EXPECT_EQ(logs.Messages()[1].text, "");
    engine::Log::SetEchoToStderr(true);
}

TEST(Rotate, AnticlockwiseByDegrees) {
    engine::Vector2 v = Utils::Rotate({1, 0}, 90);
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
    // A half turn negates both coordinates whichever way it goes, so (2, 1) becomes (-2, -1). The
    // sign of the angle is thus fixed by the quarter turn above alone.
    v = Utils::Rotate({2, 1}, -180);
    EXPECT_NEAR(v.x, -2, 1e-5);
    EXPECT_NEAR(v.y, -1, 1e-5);
}

TEST(SysTime, MillisecondsSinceTheEpochInUtc) {
    using namespace std::chrono;
    double before = double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    double now = Utils::SysTimeInMilliseconds();
    EXPECT_GE(now, before);
    // One second leaves room for a slow machine, while a local time-zone offset would fall far
    // outside it.
    EXPECT_LT(now, before + 1000);
}

}  // namespace
