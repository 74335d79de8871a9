#include "game/Utils/Base64.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ferlo {
namespace {

TEST(Base64, Rfc4648Vectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    for (std::size_t cut = 0; cut < 4; ++cut) {
        const std::string part = bytes.substr(cut);
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
    }
    EXPECT_EQ(Base64::Encode("\xFB\xFF"), "+/8=");
}

TEST(Base64, RejectsWhatIsNotPaddedStandardBase64) {
    const std::vector<std::string> invalid = {
        "Zg",        // missing padding
        "Zg=",       // length not a multiple of four
        "Z===",      // too much padding
        "====",      // padding only
        "Zg==Zg==",  // padding before the end
        "=Zg=",      // padding first
        "Zm9v!A==",  // outside the alphabet
        "Zm 9v",     // white space
        "Zm9v\n",    // line break
        "Zm-_",      // URL-safe alphabet
        std::string("Zm\0v", 4),
    };
    for (const auto& text : invalid) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace Ferlo
