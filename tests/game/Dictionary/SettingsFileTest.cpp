/*
 * Checks how a settings file on disk becomes dictionary and link settings, and how a lookup
 * address is built from them. The fixture puts raw text into a temporary directory,
 * SettingsFile::Read takes that directory, and DictionarySettings::Load or LinkSettings::Load
 * picks its own section out of the result. A log capture runs alongside, so a test can check both
 * the values that came out and what was said about those that were ignored. The last test touches
 * no file: it fills in the settings by hand and inspects the address.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TempDirectory.h"
#include "game/Popup/DictionarySettings.h"
#include "game/Popup/OnlineDefinitions.h"
#include "game/Utils/LinkSettings.h"
#include "game/Utils/SettingsFile.h"

namespace Ferlo {
namespace {

// Differs from the built-in key, so one comparison tells which of the two the settings ended up
// with, and is odd enough that finding it in a message can only mean the message printed it.
constexpr const char* Key = "zq2mqoprlmws1nmjv";

class SettingsFileTest : public ::testing::Test {
  protected:
    // Opening the stream truncates, so each call replaces the whole file. Binary mode keeps the
    // bytes as given, which the later comparison with Read() relies on, and the unnamed stream
    // closes at the end of the statement, before the code under test opens the file.
    void Write(const std::string& text) {
        std::ofstream(dir.Path() / SettingsFile::FileName, std::ios::binary) << text;
    }
    // The raw bytes, unparsed, unlike SettingsFile::Read; a file that cannot be opened gives an
    // empty string.
    std::string Read() const {
        std::ifstream in(dir.Path() / SettingsFile::FileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Looks through messages of every level, not just warnings, for the key as a part of the text.
    bool LogMentionsKey() const {
        for (const auto& m : log.Messages()) {
            if (m.text.find(Key) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::TempDirectory dir;
    // Collects from the start of the test, so a loop over several cases has to clear it between
    // them.
    engine::LogCapture log;
};

TEST_F(SettingsFileTest, NoFileMeansTheOfflineDictionaryAndTheBuiltInKey) {
    const auto settings = DictionarySettings::Load(SettingsFile::Read(dir.Path()));
    // A missing file is the normal state, not a mistake: it leaves the game offline and must not
    // log anything.
    EXPECT_FALSE(settings.Online());
    // Spelled out instead of using DefaultApiKey, so that a change of the constant fails here.
    EXPECT_EQ(settings.apiKey, "t7ci5kp8zc6pj2jb6fb0cl4em6mi1ktm8vj1si2jl2pu1lf9e");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(SettingsFileTest, TheFileSetsAddressAndKey) {
    // The section named other belongs to nobody here and must be passed over without a warning.
    Write(
        R"({"other": {"x": 1}, "dictionary": {"base_address": "https://dict.example:8443//", "api_key": ")" +
        std::string(Key) + R"("}})");
    const auto settings = DictionarySettings::Load(SettingsFile::Read(dir.Path()));
    // Both slashes at the end are dropped and the port stays; the path appended later begins with
    // a slash of its own.
    EXPECT_EQ(settings.baseAddress, "https://dict.example:8443");
    EXPECT_EQ(settings.apiKey, Key);
    EXPECT_TRUE(log.Messages().empty());
}

// Whatever is wrong is said in the log, without the key, and the file stays exactly as it was.
TEST_F(SettingsFileTest, AMalformedFileOrValueIsReportedAndIgnored) {
    struct Case {
        std::string text;
        bool keyKept;      // the key read from the file
        bool addressKept;  // the address read from the file
        const char* says;
    };
    // Closes no braces: most cases add the two that end both objects, and the first case leaves
    // them off, which is what makes it invalid JSON.
    const std::string key = std::string(R"("api_key": ")") + Key + "\"";
    for (const Case& c : {
             Case{R"({"dictionary": {"base_address": "https://d.example", )" + key, false, false,
                  "not valid JSON"},
             Case{"[1, 2]", false, false, "does not hold a JSON object"},
             Case{R"({"dictionary": "https://d.example"})", false, false, "is not an object"},
             Case{R"({"dictionary": {"base_address": "ftp://d.example", )" + key + "}}", true, false,
                  "base_address"},
             Case{R"({"dictionary": {"base_address": "https://", )" + key + "}}", true, false,
                  "base_address"},
             Case{R"({"dictionary": {"base_address": "https://d.example/a b", )" + key + "}}", true, false,
                  "base_address"},
             Case{R"({"dictionary": {"base_address": 8080, )" + key + "}}", true, false, "base_address"},
             Case{R"({"dictionary": {"base_address": "http://d.example", "api_key": "zq8secret&key4test"}})",
                  false, true, "api_key"},
             Case{R"({"dictionary": {"base_address": "http://d.example", "api_key": ""}})", false, true,
                  "api_key"},
         }) {
        // Without this, a warning from an earlier case could satisfy the check of a later one.
        log.Clear();
        Write(c.text);
        const auto settings = DictionarySettings::Load(SettingsFile::Read(dir.Path()));
        EXPECT_EQ(settings.apiKey == Key, c.keyKept) << c.text;
        // With the line above, this leaves only two outcomes: the file's key or the built-in one,
        // never an empty or partly read key.
        EXPECT_EQ(settings.apiKey == DictionarySettings::DefaultApiKey, !c.keyKept) << c.text;
        // Being online hangs on the address alone: the last two cases lose their key and are still
        // online.
        EXPECT_EQ(settings.Online(), c.addressKept) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.says)) << c.text;
        EXPECT_FALSE(LogMentionsKey()) << c.text;
        // The rejected key has an ampersand in it and so is not Key; it needs a search of its own.
        EXPECT_FALSE(log.Contains("secret&key")) << c.text;
        EXPECT_EQ(Read(), c.text);
    }
}

// What stands in the file's place and is not a file of settings is refused at once, without reading it: a
// FIFO hung the start for good, a link to /dev/zero filled the memory.
TEST_F(SettingsFileTest, WhatIsNotASmallRegularFileIsRefusedAtOnce) {
    const std::filesystem::path path = dir.Path() / SettingsFile::FileName;
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* says;
    };
    for (const Case& c : {
             Case{"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
                  "not a regular file"},
             Case{"/dev/zero",
                  [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
                  "not a regular file"},
             Case{"directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                  "not a regular file"},
             Case{"too large",
                  [](const std::filesystem::path& p) {
                      // The content is valid, so settings taken from it would turn the game online
                      // and fail the check below. The stream closes before the resize, which then
                      // extends the file to one byte past the limit.
                      std::ofstream(p) << R"({"dictionary": {"base_address": "https://d.example"}})";
                      std::filesystem::resize_file(p, SettingsFile::MaxFileBytes + 1);
                  },
                  "larger than"},
         }) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Clears away the previous case, directories included; a symbolic link is removed itself,
        // not what it points to.
        std::filesystem::remove_all(path);
        c.make(path);
        const auto settings = DictionarySettings::Load(SettingsFile::Read(dir.Path()));
        EXPECT_FALSE(settings.Online());
        EXPECT_EQ(settings.apiKey, DictionarySettings::DefaultApiKey);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.says));
    }
}

TEST_F(SettingsFileTest, TheLinksSectionPointsTheWebPagesElsewhere) {
    EXPECT_EQ(LinkSettings::Load(SettingsFile::Read(dir.Path())).privacyPolicy, LinkSettings{}.privacyPolicy);
    // The number given as api_key is wrong for the dictionary section, but must not keep the links
    // section from being read.
    Write(R"({"dictionary": {"api_key": 12}, "links": {"privacy_policy": "https://example.org/p?x=1"}})");
    auto links = LinkSettings::Load(SettingsFile::Read(dir.Path()));
    EXPECT_EQ(links.privacyPolicy, "https://example.org/p?x=1");
    // An address the file does not mention keeps its default.
    EXPECT_EQ(links.rate, LinkSettings{}.rate);
    // One bad address leaves the other one read, and says which it ignored.
    Write(R"j({"links": {"privacy_policy": "javascript:alert(1)", "rate": "http://r.example/rate"}})j");
    links = LinkSettings::Load(SettingsFile::Read(dir.Path()));
    EXPECT_EQ(links.privacyPolicy, LinkSettings{}.privacyPolicy);
    EXPECT_EQ(links.rate, "http://r.example/rate");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "links.privacy_policy"));
}

TEST(OnlineDefinitionsTest, TheRequestNamesTheWordAndCarriesTheKey) {
    DictionarySettings settings;
    // Set directly, without Load, so the address has to be given without a slash at its end.
    settings.baseAddress = "http://127.0.0.1:8080";
    settings.apiKey = "abc123";
    EXPECT_EQ(OnlineDefinitions::RequestUrl(settings, "cat"),
              "http://127.0.0.1:8080/v4/word.json/cat/definitions?limit=200&includeRelated=false"
              "&useCanonical=false&includeTags=false&sourceDictionaries=wiktionary&api_key=abc123");
    // Only a word can be named: anything else in it is encoded, never read as a path or a query.
    const std::string odd = OnlineDefinitions::RequestUrl(settings, "../a?b&c=d é");
    // The dots are encoded too, so two of them cannot climb out of the path, and é becomes one
    // escape for each of its two UTF-8 bytes, C3 and A9.
    EXPECT_NE(odd.find("/v4/word.json/%2E%2E%2Fa%3Fb%26c%3Dd%20%C3%A9/definitions?"), std::string::npos)
        << odd;
}

}  // namespace
}  // namespace Ferlo
