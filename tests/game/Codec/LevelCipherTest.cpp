#include "game/Utils/LevelCipher.h"

#include <gtest/gtest.h>

#include "game/Utils/Base64.h"

namespace Ferlo {
namespace {

TEST(LevelCipher, DefaultKeyRoundTripsWordsAndKeepsEmptyEmpty) {
    const LevelCipher cipher;
    // "WON" as the shipped first level holds it: the level files written so far stay readable.
    EXPECT_EQ(cipher.Decipher("I5Bdfoo6mNE="), "WON");
    EXPECT_EQ(cipher.Encipher("WON"), "I5Bdfoo6mNE=");
    for (std::string word : {"W", "WON", "TEAM", "LETTERS", "ABCDEFGHIJ"}) {
        const std::string text = cipher.Encipher(word);
        EXPECT_NE(text, word);
        EXPECT_EQ(cipher.Decipher(text), word);
    }
    EXPECT_EQ(cipher.Encipher(""), "");
    EXPECT_EQ(cipher.Decipher(""), "");
}

TEST(LevelCipher, KeyIsASetting) {
    const LevelCipher shipped;
    const LevelCipher other{"another key"};
    const std::string text = other.Encipher("WON");
    EXPECT_NE(text, shipped.Encipher("WON"));
    EXPECT_EQ(other.Decipher(text), "WON");
}

TEST(LevelCipher, RejectsBadBase64AndBadLengthWords) {
    const LevelCipher cipher;
    EXPECT_FALSE(cipher.Decipher("not base64!").has_value());
    EXPECT_FALSE(cipher.Decipher("V09O").has_value());  // "WON" in plain Base64: its length word is garbage
}

}  // namespace
}  // namespace Ferlo
