// The real executable given files, options and disks that are out to hurt it: each must end in a clear
// message and the right exit code, never in a crash, a hang, or a save silently written over.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../game/Save/SmallTmpfs.h"
#include "GameProcess.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class HostileInputTest : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(LW_E2E_OUT_DIR) / "hostile-input" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        data = dir / "data";
        fs::create_directories(data);
    }
    void Write(const fs::path& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }
    nlohmann::json Save() const {
        return nlohmann::json::parse(ReadFile(data / "save.json"), nullptr, false);
    }
    // Runs the game to its end (at most `limit`), keeping its output lines.
    int Run(std::vector<std::string> args, std::vector<std::string>& out,
            std::chrono::milliseconds limit = std::chrono::seconds(120)) {
        GameProcess game(std::move(args), dir / "run.err");
        EXPECT_TRUE(game.Started());
        while (std::optional<std::string> line = game.ReadLine(limit)) {
            out.push_back(*line);
        }
        return game.Wait(limit);
    }
    std::string Err() const { return ReadFile(dir / "run.err"); }

    fs::path dir;
    fs::path data;
};

// An unknown section 70,000 deep crashed the first save of every session (exit 139), so each session lost its
// first completed level. The section is dropped, the level is saved, the original is kept aside.
TEST_F(HostileInputTest, AnUnknownSectionNestedDeepIsDroppedAndTheLevelIsSaved) {
    const std::string original = R"({"zz":)" + std::string(70000, '[') + std::string(70000, ']') + "}";
    Write(data / "save.json", original);
    std::vector<std::string> out;
    ASSERT_EQ(Run({"--headless", "--data-dir", data.string(), "--autoplay", "1"}, out), 0) << Err();
    const nlohmann::json save = Save();
    ASSERT_TRUE(save.is_object());
    EXPECT_FALSE(save.contains("zz"));
    EXPECT_EQ(save["game"]["last_completed_level_number"], 1);
    EXPECT_EQ(ReadFile(data / "save.json.repaired"), original);
}

// settings.json as a FIFO hung the start for good, as a link to /dev/zero it ate a gigabyte a second. Each is
// refused at once, said in the log, and the game runs on its built-in settings.
TEST_F(HostileInputTest, SettingsThatAreNotAFileAreRefusedAtOnce) {
    const fs::path settings = data / "settings.json";
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(mkfifo(settings.c_str(), 0644), 0); },
        [&] { fs::create_symlink("/dev/zero", settings); },
    };
    for (const auto& make : makers) {
        fs::remove(settings);
        make();
        std::vector<std::string> out;
        EXPECT_EQ(Run({"--headless", "--data-dir", data.string(), "--frames", "2"}, out, 30s), 0) << Err();
        EXPECT_NE(Err().find("not a regular file"), std::string::npos) << Err();
    }
}

// With the lock unavailable (here a directory in its place) a second game ran beside the first and wrote its
// progress over the other's. Now neither writes: the game says why and exits 3, as for a second game.
TEST_F(HostileInputTest, ADataDirectoryThatCannotBeLockedIsNotWritten) {
    fs::create_directory(data / "instance.lock");
    Write(data / "save.json",
          R"({"game":{"version":2,"levels":[],"coins":7,"last_completed_level_number":3}})");
    const std::string before = ReadFile(data / "save.json");
    std::vector<std::string> out;
    EXPECT_EQ(Run({"--headless", "--data-dir", data.string(), "--autoplay", "1"}, out), 3);
    EXPECT_NE(Err().find("cannot take the data directory"), std::string::npos) << Err();
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ReadFile(data / "save.json"), before);
    EXPECT_FALSE(fs::exists(data / "logs"));
}

// An old game.json at level 5 beat a save.json at level 114: the player was wound back. A save with progress
// keeps it; the old file is left as it was.
TEST_F(HostileInputTest, ALeftoverOldSaveDoesNotWindTheGameBack) {
    const std::string legacy =
        R"({"version":2,"levels":[],"coins":40,"game_points":9,"last_completed_level_number":5})";
    Write(data / "game.json", legacy);
    Write(data / "save.json", R"({"game":{"version":2,"levels":[],"coins":3720,"game_points":900,)"
                              R"("num_levels_till_ad_shown":3,"last_completed_level_number":114}})");
    std::vector<std::string> out;
    ASSERT_EQ(Run({"--headless", "--data-dir", data.string(), "--autoplay", "1"}, out), 0) << Err();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().rfind("Level 115 completed", 0), 0u) << out.back();
    EXPECT_EQ(Save()["game"]["last_completed_level_number"], 115);
    EXPECT_EQ(ReadFile(data / "game.json"), legacy);
}

// A screenshot the disk did not take was reported written with exit code 0 (/dev/full, or cut at 16 KB on a
// small disk). Every write and the close are checked: exit code 1, a message, no half file.
TEST_F(HostileInputTest, AScreenshotThatCannotBeWrittenFails) {
    Ferlo::SmallTmpfs disk(16);
    std::vector<fs::path> targets = {"/dev/full"};
    if (disk.Mounted()) {
        targets.push_back(disk.Path() / "shot.png");
    }
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        std::vector<std::string> out;
        EXPECT_EQ(Run({"--headless", "--data-dir", data.string(), "--screenshot", target.string()}, out), 1);
        EXPECT_NE(Err().find("Cannot write " + target.string()), std::string::npos) << Err();
        for (const std::string& line : out) {
            EXPECT_EQ(line.find("Screenshot written"), std::string::npos) << line;
        }
    }
    if (disk.Mounted()) {
        EXPECT_FALSE(fs::exists(disk.Path() / "shot.png")) << "no PNG cut short is left";
    } else {
        GTEST_SKIP() << "only /dev/full: " << disk.Error();
    }
}

// Autoplay on a full disk reported success although nothing it played was saved.
TEST_F(HostileInputTest, AutoplayWhoseProgressCannotBeSavedFails) {
    Ferlo::SmallTmpfs disk(64);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Error();
    }
    const fs::path full = disk.Path() / "data";
    fs::create_directories(full / "logs");
    ASSERT_TRUE(disk.Fill("filler"));
    std::vector<std::string> out;
    EXPECT_EQ(Run({"--headless", "--data-dir", full.string(), "--autoplay", "1"}, out), 1);
    EXPECT_NE(Err().find("could not be saved"), std::string::npos) << Err();
}

// An option where a value belongs is a missing value: "--data-dir --headless" took "--headless" as the
// directory.
TEST_F(HostileInputTest, AnOptionInAValuesPlaceIsAMissingValue) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--data-dir", "--headless"},
                                                 {"--headless", "--screenshot", "--frames", "2"},
                                                 {"--headless", "--autoplay", "-h"}}) {
        std::vector<std::string> out;
        EXPECT_EQ(Run(args, out), 2) << args[0];
        EXPECT_NE(Err().find("needs a value"), std::string::npos) << Err();
    }
    EXPECT_FALSE(fs::exists(fs::current_path() / "--headless"));
}

}  // namespace
}  // namespace e2e
