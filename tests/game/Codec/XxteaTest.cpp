/*
 * Tests the cipher in three layers: whole 32-bit words encrypted in place, the key made from text,
 * and byte strings framed with their length. The word layer is checked against published vectors,
 * the byte layer by round trips. For bad length words a helper encrypts its own words directly,
 * since EncryptBytes would write the true length.
 */
#include "game/Utils/Xxtea.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ferlo {
namespace {

using Words = std::vector<std::uint32_t>;

struct Vector {
    Xxtea::Key key;
    Words plain;
    Words cipher;
};

constexpr Xxtea::Key Zero = {0, 0, 0, 0};
constexpr Xxtea::Key K = {0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF};

// Published corrected-block-TEA vectors.
const std::vector<Vector> Vectors = {
    {Zero, {0x00000000, 0x00000000}, {0x053704AB, 0x575D8C80}},
    {Zero, {0x01020304, 0x05060708}, {0xE6911910, 0x0C35DCDA}},
    {K, {0x01020304, 0x05060708}, {0x961D49FC, 0x61FF12D6}},
    {K, {0x01234567, 0x89ABCDEF}, {0x34354989, 0xDD7D1A7A}},
    {Zero, {0x00000000, 0x00000000, 0x00000000}, {0x5E3CD3F0, 0xE109E3CE, 0x79D7C945}},
    {Zero, {0x00010203, 0x04050607, 0x08090A0B}, {0x5A545AAC, 0x684EB2CB, 0x3E1B8AA0}},
    {K, {0x00010203, 0x04050607, 0x08090A0B}, {0x2E77CCEC, 0x674F5149, 0xA0E56496}},
    {K, {0x01234567, 0x89ABCDEF, 0x01234567}, {0xEBC5DD46, 0xBE0FEE71, 0xC6BF7193}},
    {Zero, {0, 0, 0, 0}, {0xE6C8D5FF, 0x070FB6E4, 0x98A534F7, 0xAC03E399}},
    {Zero,
     {0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F},
     {0xAF5CFB0E, 0xAE73552B, 0x1D968A9F, 0x5CB94509}},
    {K, {0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x3EA0E16C, 0x9969535A, 0xE4796D50, 0xF217EEEA}},
    {K, {0x01234567, 0x89ABCDEF, 0x01234567, 0x89ABCDEF}, {0x2B4AB1A4, 0x0E487B6D, 0x9A3AACC7, 0xE4132216}},
    {{0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210},
     {0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x55555555},
     {0x848D23EB, 0xF2F9F385, 0x4B856C79, 0xE9B5CC84, 0xD409BA69}},
    {{0, 1, 2, 3}, {0, 1, 2, 3}, {0x3419501E, 0x9C1EF12D, 0x694842E0, 0x70918BB8}},
};

// Both calls work in place on the same data, so decryption starts from what encryption has just
// produced.
TEST(XxteaWords, PublishedVectorsEncryptAndDecrypt) {
    for (std::size_t i = 0; i < Vectors.size(); ++i) {
        const auto& v = Vectors[i];
        Words data = v.plain;
        Xxtea::EncryptWords(data, v.key);
        EXPECT_EQ(data, v.cipher) << "vector " << i;
        Xxtea::DecryptWords(data, v.key);
        EXPECT_EQ(data, v.plain) << "vector " << i;
    }
}

// Each word is mixed with its neighbours, so a block needs at least two words; a shorter one
// passes through as it is.
TEST(XxteaWords, BlocksShorterThanTwoWordsStayUnchanged) {
    Words one = {0xDEADBEEF};
    Xxtea::EncryptWords(one, K);
    EXPECT_EQ(one, Words{0xDEADBEEF});
    Xxtea::DecryptWords(one, K);
    EXPECT_EQ(one, Words{0xDEADBEEF});
    Words none;
    Xxtea::EncryptWords(none, K);
    EXPECT_TRUE(none.empty());
}

// The first character lands in the lowest byte: "ab" is 0x61, 0x62 and becomes 0x00006261. Text
// beyond 16 characters has no effect, while the sixteenth still changes the key.
TEST(XxteaKey, TextIsCutOrZeroPaddedToSixteenLittleEndianBytes) {
    EXPECT_EQ(Xxtea::MakeKey(""), Zero);
    EXPECT_EQ(Xxtea::MakeKey("ab"), (Xxtea::Key{0x00006261, 0, 0, 0}));
    EXPECT_EQ(Xxtea::MakeKey("quorvex"), (Xxtea::Key{0x726F7571, 0x00786576, 0, 0}));
    EXPECT_EQ(Xxtea::MakeKey("0123456789abcdefTAIL"), Xxtea::MakeKey("0123456789abcdef"));
    EXPECT_NE(Xxtea::MakeKey("0123456789abcdef"), Xxtea::MakeKey("0123456789abcdeX"));
}

TEST(XxteaBytes, RoundTripsEveryLengthAndFramesTheLength) {
    std::string plain;
    for (int length = 0; length <= 21; ++length) {
        const std::string cipher = Xxtea::EncryptBytes(plain, "quorvex");
        // Data is rounded up to whole words and one length word is added: 4 bytes give 2 words, 5
        // bytes give 3. Empty text stays empty, without a length word.
        const std::size_t expectedWords = length == 0 ? 0 : (plain.size() + 3) / 4 + 1;
        EXPECT_EQ(cipher.size(), 4 * expectedWords) << "length " << length;
        EXPECT_EQ(Xxtea::DecryptBytes(cipher, "quorvex"), plain) << "length " << length;
        // Appended after the checks, so the text has exactly `length` characters at the top of
        // each pass. The letters vary (A, H, O, ...) so that misplaced bytes would show.
        plain += static_cast<char>('A' + length * 7 % 26);
    }
    // These 6 characters take 9 bytes, so the length must count bytes. Bytes from 0x80 up also
    // show whether packing into words avoids sign extension.
    const std::string utf8 = "caf\xC3\xA9 \xE2\x82\xAC";
    EXPECT_EQ(Xxtea::DecryptBytes(Xxtea::EncryptBytes(utf8, "k"), "k"), utf8);
}

// Builds a three-word ciphertext whose deciphered length word is `length` (two data words, capacity 8 bytes).
std::string CipherWithLengthWord(std::uint32_t length) {
    // The data words spell "ABCDEFGH" with the lowest byte first.
    Words words = {0x44434241, 0x48474645, length};
    Xxtea::EncryptWords(words, Xxtea::MakeKey("quorvex"));
    std::string bytes;
    for (auto w : words) {
        for (int b = 0; b < 4; ++b) {
            // Bytes are written lowest first, the order in which DecryptBytes puts the words
            // together again.
            bytes += static_cast<char>((w >> (8 * b)) & 0xFF);
        }
    }
    return bytes;
}

// Two data words hold 8 bytes, so only 5 to 8 are valid. With 4 or fewer the second word would not
// have been needed, and 9 does not fit. 0xFFFFFFFF covers overflow: rounding it up with + 3 in 32
// bits would wrap to 2.
TEST(XxteaBytes, LengthWordMustLieWithinTheLastDataWord) {
    struct Case {
        std::uint32_t length;
        std::optional<std::string> plain;
    };
    const std::vector<Case> cases = {
        {0, std::nullopt}, {4, std::nullopt},          {5, "ABCDE"}, {7, "ABCDEFG"}, {8, "ABCDEFGH"},
        {9, std::nullopt}, {0xFFFFFFFF, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Xxtea::DecryptBytes(CipherWithLengthWord(c.length), "quorvex"), c.plain) << c.length;
    }
}

TEST(XxteaBytes, WrongKeyDoesNotYieldThePlaintext) {
    const std::string cipher = Xxtea::EncryptBytes("WON", "quorvex");
    // A wrong key may give no value or some other text. Comparing with an optional accepts both
    // and rules out only the original.
    EXPECT_NE(Xxtea::DecryptBytes(cipher, "another"), std::optional<std::string>("WON"));
}

}  // namespace
}  // namespace Ferlo
