#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TempDirectory.h"
#include "game/Save/SaveFile.h"

using Ferlo::SaveFile;

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class SaveFileTest : public testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }

    engine::TempDirectory dir{"lw-savefile"};
    std::filesystem::path path = dir / "save.json";
    engine::LogCapture logs;
};

TEST_F(SaveFileTest, MissingFileReadsNullAndIsLookedForAgain) {
    SaveFile file(path);
    EXPECT_EQ(file.Section("sound_manager"), nullptr);
    Put(path, R"({"sound_manager":{"is_music_on":true}})");
    const nlohmann::json* section = file.Section("sound_manager");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ((*section)["is_music_on"], true);
    EXPECT_EQ(file.Section("theme_manager"), nullptr) << "a missing section is null";
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "")) << "a first start is not an error";
}

TEST_F(SaveFileTest, FileIsParsedOncePerRun) {
    Put(path, R"({"a":{"x":1}})");
    SaveFile file(path);
    ASSERT_NE(file.Section("a"), nullptr);
    Put(path, R"({"a":{"x":2}})");
    EXPECT_TRUE(file.Write(R"({"a":{"x":3}})"));
    EXPECT_EQ((*file.Section("a"))["x"], 1) << "sections come from the document as first read";
    EXPECT_EQ(Slurp(path), R"({"a":{"x":3}})");
}

TEST_F(SaveFileTest, RequestAfterAWriteReadsWhatWasWritten) {
    Put(path, R"({"a":{"x":1}})");
    SaveFile file(path);
    EXPECT_TRUE(file.Write(R"({"a":{"x":5}})"));
    ASSERT_NE(file.Section("a"), nullptr);
    EXPECT_EQ((*file.Section("a"))["x"], 5);
}

TEST_F(SaveFileTest, LeftoverTemporaryFileFromACrashIsHarmless) {
    Put(path, R"({"a":{"x":1}})");
    Put(dir / "save.json.tmp", R"({"a":{"x":)");
    SaveFile file(path);
    EXPECT_EQ((*file.Section("a"))["x"], 1);
    EXPECT_TRUE(file.Write(R"({"a":{"x":2}})"));
    EXPECT_EQ(Slurp(path), R"({"a":{"x":2}})");
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
}

TEST_F(SaveFileTest, UnwritableLocationFailsAndIsLogged) {
    Put(dir / "blocker", "a file where a directory should be");
    SaveFile file(dir / "blocker" / "save.json");
    EXPECT_FALSE(file.Write("{}"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "cannot write the save file"));
}

struct CorruptCase {
    const char* name;
    std::string contents;
};

class CorruptSaveFile : public SaveFileTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSaveFile, ReadsAsNoFileAndIsMovedAsideBeforeTheNextWrite) {
    const std::string& contents = GetParam().contents;
    Put(path, contents);
    SaveFile file(path);
    EXPECT_EQ(file.Section("a"), nullptr);
    EXPECT_EQ(file.Section("b"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "moved to"));
    EXPECT_EQ(Slurp(dir / "save.json.corrupt"), contents) << "the player's old data is kept as it was";

    EXPECT_TRUE(file.Write(R"({"a":{}})"));
    EXPECT_EQ(Slurp(dir / "save.json.corrupt"), contents);
    EXPECT_EQ(Slurp(path), R"({"a":{}})");
}

TEST_P(CorruptSaveFile, WriteWithoutAnyReadStillMovesItAside) {
    const std::string& contents = GetParam().contents;
    Put(path, contents);
    SaveFile file(path);
    EXPECT_TRUE(file.Write(R"({"a":{}})"));
    EXPECT_EQ(Slurp(dir / "save.json.corrupt"), contents);
    EXPECT_EQ(Slurp(path), R"({"a":{}})");
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptSaveFile,
                         testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"NotJson", "save me"},
                                         CorruptCase{"Truncated", R"({"sound_manager":{"is_mu)"},
                                         CorruptCase{"TrailingGarbage", R"({"a":{}}})"},
                                         CorruptCase{"Array", "[1,2,3]"}, CorruptCase{"String", R"("text")"},
                                         CorruptCase{"Null", "null"}, CorruptCase{"Number", "42"},
                                         CorruptCase{"InvalidUtf8", "{\"a\":\"\xff\xfe\"}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, ValidFileIsNotMovedByAWrite) {
    Put(path, R"({"a":{"x":1}})");
    SaveFile file(path);
    EXPECT_TRUE(file.Write(R"({"a":{"x":2}})"));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.corrupt"));
}

}  // namespace
