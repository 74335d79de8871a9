/*
 * Runs command lines through the parser and checks what it makes of the two dictionary options.
 * Accepted values are read from the returned options, refusals from the optional error text beside
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;

CommandLine::Result Parse(std::vector<std::string> args) {
    return CommandLine::Parse(args, "/home/ann", "");
}

TEST(DictionaryOptionsTest, AddressAndKeyInBothForms) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--dictionary-url", "https://dict.example:8443/", "--dictionary-key", "abc123XYZ"},
             {"--dictionary-url=https://dict.example:8443/", "--dictionary-key=abc123XYZ"},
         }) {
        auto r = Parse(args);
        ASSERT_FALSE(r.error) << *r.error;
        // The trailing slash given on the command line is gone from the stored address.
        EXPECT_EQ(r.options.dictionaryUrl, "https://dict.example:8443");
        EXPECT_EQ(r.options.dictionaryKey, "abc123XYZ");
    }
    // With no arguments both options stay unset.
    auto none = Parse({});
    EXPECT_FALSE(none.options.dictionaryUrl);
    EXPECT_FALSE(none.options.dictionaryKey);
}

TEST(DictionaryOptionsTest, BadValuesAreRefusedWithoutRepeatingTheKey) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case pairs arguments with a phrase the error must contain. An address without a scheme
    // is refused just like one with the wrong scheme.
    for (const Case& c : {
             Case{{"--dictionary-url"}, "needs a value"},
             Case{{"--dictionary-url", "file:///etc/passwd"}, "http:// or https://"},
             Case{{"--dictionary-url", "dict.example"}, "http:// or https://"},
             Case{{"--dictionary-key="}, "needs a value"},
             Case{{"--dictionary-key", "abc&def=1"}, "letters and digits"},
         }) {
        auto r = Parse(c.args);
        ASSERT_TRUE(r.error) << c.args.back();
        EXPECT_NE(r.error->find(c.says), std::string::npos) << *r.error;
        // The refused key must not be echoed in the message.
        EXPECT_EQ(r.error->find("abc&def"), std::string::npos) << *r.error;
    }
    EXPECT_NE(CommandLine::Usage().find("--dictionary-url URL"), std::string::npos);
}

}  // namespace
