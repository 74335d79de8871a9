/*
 * Feeds damaged copies of shipped levels to the level reader and expects a reported error instead
 * of a crash. The fixture gives each test its own scratch directory and a resource reader rooted
 * there, so shipped resource paths resolve to the copies and the real files stay untouched. The
 * last test goes the other way: it reads all the shipped levels from the real root through a
 * single id registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "ContentData.h"
#include "engine/core/Log.h"
#include "game/Entity/LevelIdRegistry.h"

namespace content {
namespace {

// The shipped level's text with one thing changed.
std::string Edited(const std::string& text, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json file = nlohmann::json::parse(text);
    change(file);
    return file.dump();
}

// A copy of the first shipped level path under a scratch root, to break it in different ways.
class ContentErrorTest : public ::testing::Test {
  protected:
    // The random suffix keeps runs on the same machine apart. Echoing to stderr is off because
    // these tests provoke errors on purpose; the destructor turns it back on.
    ContentErrorTest()
        : root(std::filesystem::temp_directory_path() /
               ("lw-content-" + std::to_string(std::random_device{}()))),
          resources(root) {
        engine::Log::SetEchoToStderr(false);
    }
    ~ContentErrorTest() override {
        engine::Log::SetEchoToStderr(true);
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(root, ec);
    }

    // Adds the .json extension that resource paths leave out and creates the pack and chapter
    // directories. Binary mode keeps the garbage bytes exactly as given.
    void Write(const std::string& resourcePath, const std::string& text) {
        const auto file = root / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;
    engine::Resources resources;
};

TEST_F(ContentErrorTest, BrokenOrMissingLevelFilesAreReportedNotFatal) {
    // at(0) throws if the catalogue gave no levels, which fails the test instead of reading past
    // the end.
    const auto& shipped = ContentData::Get().levels.at(0);
    shipped.info.Id();  // read the file, whichever test ran first
    const std::string text = shipped.info.FileContents();
    ASSERT_FALSE(text.empty());
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nothing: the file is missing
    };
    // The garbage string needs its explicit length of 10, as it begins with a zero byte. In the
    // tampered case, 11 is the length of the searched text up to and including the value's opening
    // quote, so the first two characters of the value are overwritten.
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"truncated", text.substr(0, text.size() / 2)},
        {"garbage", std::string("\x00\xFF\x13garbage", 10)},
        {"letters tampered", std::string(text).replace(text.find("\"letters\":\"") + 11, 2, "!!")},
        {"200,000 nested brackets", std::string(200000, '[') + std::string(200000, ']')},
        {"no words", Edited(text, [](nlohmann::json& f) { f["words"] = nlohmann::json::array(); })},
        {"a word the wheel cannot spell",
         Edited(text,
                [](nlohmann::json& f) { f["words"][0]["word"] = Ferlo::LevelCipher().Encipher("QQQ"); })},
        {"a word listed twice", Edited(text, [](nlohmann::json& f) { f["words"][1] = f["words"][0]; })},
        {"no id", Edited(text, [](nlohmann::json& f) { f.erase("id"); })},
        {"a wheel of twenty letters", Edited(text,
                                             [](nlohmann::json& f) {
                                                 // Twenty letters, enciphered like the other values
                                                 // in the file.
                                                 f["letters"] =
                                                     Ferlo::LevelCipher().Encipher("ABCDEFGHIJKLMNOPQRST");
                                             })},
    };
    for (const auto& c : cases) {
        // Clearing the root first keeps one case's file from serving the next, above all when the
        // case is a missing file.
        std::filesystem::remove_all(root);
        if (c.file) {
            Write(shipped.resourcePath, *c.file);
        }
        // The capture starts before the level is created, and a new one for each case keeps an
        // earlier error from satisfying this check.
        engine::LogCapture log;
        Ferlo::LevelInfo level(shipped.resourcePath, &resources);
        EXPECT_TRUE(level.HasContentError()) << c.what;
        EXPECT_TRUE(level.Words().empty()) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, shipped.resourcePath)) << c.what;
    }
    // The same file intact loads.
    std::filesystem::remove_all(root);
    // Shows that the errors above came from the changes and not from the scratch copy itself.
    Write(shipped.resourcePath, text);
    Ferlo::LevelInfo level(shipped.resourcePath, &resources);
    EXPECT_FALSE(level.HasContentError()) << level.ContentError();
}

// Saved progress is kept by level id: two files with one id would share it.
TEST_F(ContentErrorTest, ALevelWithTheIdOfAnotherIsRefused) {
    const auto& levels = ContentData::Get().levels;
    ASSERT_GE(levels.size(), 2u);
    levels[0].info.Id();  // read the file, whichever test ran first
    Write(levels[0].resourcePath, levels[0].info.FileContents());
    // The second path receives the first level's text, so both files carry the same id.
    Write(levels[1].resourcePath, levels[0].info.FileContents());
    engine::LogCapture log;
    auto ids = std::make_shared<Ferlo::LevelIdRegistry>();
    Ferlo::LevelInfo first(levels[0].resourcePath, &resources, {}, ids);
    Ferlo::LevelInfo copy(levels[1].resourcePath, &resources, {}, ids);
    // The level asked first keeps the id; the copy, sharing the registry, is the one refused.
    EXPECT_FALSE(first.HasContentError()) << first.ContentError();
    EXPECT_TRUE(copy.HasContentError());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, levels[1].resourcePath + ": the id"));
}

// Every shipped level read through one catalogue's registry, as the game reads them: no id is taken twice.
TEST(ShippedContent, EveryLevelPassesTheGamesChecksWithOneRegistry) {
    const auto& data = ContentData::Get();
    engine::Resources resources(data.root);
    // The levels in ContentData were made without a registry, so they are opened again here with a
    // shared one.
    auto ids = std::make_shared<Ferlo::LevelIdRegistry>();
    for (const auto& shipped : data.levels) {
        Ferlo::LevelInfo level(shipped.resourcePath, &resources, {}, ids);
        EXPECT_FALSE(level.HasContentError()) << shipped.resourcePath << ": " << level.ContentError();
    }
}

}  // namespace
}  // namespace content
