#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ContentData.h"
#include "engine/core/Log.h"

namespace content {
namespace {

// A copy of the first shipped level path under a scratch root, to break it in different ways.
class ContentErrorTest : public ::testing::Test {
  protected:
    ContentErrorTest()
        : root(std::filesystem::temp_directory_path() /
               ("lw-content-" + std::to_string(std::random_device{}()))),
          resources(root) {
        engine::Log::SetEchoToStderr(false);
    }
    ~ContentErrorTest() override {
        engine::Log::SetEchoToStderr(true);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Write(const std::string& resourcePath, const std::string& text) {
        const auto file = root / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;
    engine::Resources resources;
};

TEST_F(ContentErrorTest, BrokenOrMissingLevelFilesAreReportedNotFatal) {
    const auto& shipped = ContentData::Get().levels.at(0);
    const std::string text = shipped.info.FileContents();
    ASSERT_FALSE(text.empty());
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nothing: the file is missing
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"truncated", text.substr(0, text.size() / 2)},
        {"garbage", std::string("\x00\xFF\x13garbage", 10)},
        {"letters tampered", std::string(text).replace(text.find("\"letters\":\"") + 11, 2, "!!")},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(root);
        if (c.file) {
            Write(shipped.resourcePath, *c.file);
        }
        engine::LogCapture log;
        Ferlo::LevelInfo level(shipped.resourcePath, &resources);
        EXPECT_TRUE(level.HasContentError()) << c.what;
        EXPECT_TRUE(level.Words().empty()) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, shipped.resourcePath)) << c.what;
    }
    // The same file intact loads.
    std::filesystem::remove_all(root);
    Write(shipped.resourcePath, text);
    Ferlo::LevelInfo level(shipped.resourcePath, &resources);
    EXPECT_FALSE(level.HasContentError()) << level.ContentError();
}

}  // namespace
}  // namespace content
