// The real executable under the faults a save has to survive: killed in the middle of play, a second game on
// the same data directory, a save it cannot read, and a reader of its output that goes away.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "GameProcess.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SaveFaultsTest : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(LW_E2E_OUT_DIR) / "save-faults" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        data = dir / "data";
    }
    nlohmann::json Save() const {
        return nlohmann::json::parse(ReadFile(data / "save.json"), nullptr, false);
    }
    static int CompletedLevel(const std::string& line) {
        int level = 0;
        return std::sscanf(line.c_str(), "Level %d completed", &level) == 1 ? level : 0;
    }

    fs::path dir;
    fs::path data;
};

// Before, only a pause or an orderly end wrote the save: a kill lost the whole session.
TEST_F(SaveFaultsTest, KilledDuringAutoplayKeepsEveryCompletedLevel) {
    int lastReported = 0;
    {
        GameProcess game({"--headless", "--autoplay", "50", "--data-dir", data.string()}, dir / "first.err");
        ASSERT_TRUE(game.Started());
        while (lastReported < 3) {
            std::optional<std::string> line = game.ReadLine();
            ASSERT_TRUE(line) << ReadFile(dir / "first.err");
            lastReported = std::max(lastReported, CompletedLevel(*line));
        }
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);
    }
    const nlohmann::json save = Save();
    ASSERT_TRUE(save.is_object()) << "no readable save after the kill";
    const int saved = save["game"]["last_completed_level_number"];
    EXPECT_GE(saved, lastReported) << "every level reported completed is on disk";
    EXPECT_FALSE(fs::exists(data / "save.json.tmp"));

    // The next run goes on from there.
    GameProcess next({"--headless", "--autoplay", "1", "--data-dir", data.string()}, dir / "next.err");
    std::optional<std::string> line;
    while ((line = next.ReadLine()) && CompletedLevel(*line) == 0) {
    }
    ASSERT_TRUE(line) << ReadFile(dir / "next.err");
    EXPECT_EQ(CompletedLevel(*line), saved + 1);
    EXPECT_EQ(next.Wait(), 0);
}

TEST_F(SaveFaultsTest, ASecondGameOnTheSameDataDirectoryIsTurnedAway) {
    GameProcess first({"--headless", "--data-dir", data.string()}, dir / "first.err");
    ASSERT_TRUE(first.Started());
    for (int i = 0; i < 1000 && !fs::exists(data / "instance.lock"); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(200ms);

    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--data-dir", data.string()}, dir / "second.err"), 3);
    EXPECT_NE(ReadFile(dir / "second.err").find("already running with the data directory"), std::string::npos)
        << ReadFile(dir / "second.err");
    EXPECT_EQ(
        RunGame({"--headless", "--frames", "2", "--data-dir", (dir / "other").string()}, dir / "other.err"),
        0)
        << "another data directory is another game";

    // A game that dies without cleaning up leaves no lock behind.
    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--data-dir", data.string()}, dir / "third.err"), 0)
        << ReadFile(dir / "third.err");
}

// A save the game cannot open (here a directory in its place, which stops root too) is left alone: the game
// plays a new player's session without saving and names the file in its log.
TEST_F(SaveFaultsTest, AnUnreadableSaveIsLeftAloneAndThePlayPointsAtIt) {
    fs::create_directories(data / "save.json");
    { std::ofstream(data / "save.json" / "progress") << "the player's"; }
    EXPECT_EQ(RunGame({"--headless", "--autoplay", "1", "--data-dir", data.string()}, dir / "run.err"), 0)
        << ReadFile(dir / "run.err");
    EXPECT_TRUE(fs::is_directory(data / "save.json"));
    EXPECT_EQ(ReadFile(data / "save.json" / "progress"), "the player's");
    EXPECT_NE(ReadFile(dir / "run.err").find((data / "save.json").string() + " cannot be read"),
              std::string::npos)
        << ReadFile(dir / "run.err");
}

// `letterwheel --autoplay N | head -1`: once the reader is gone, writing a line raised SIGPIPE and killed
// the game with the session unsaved.
TEST_F(SaveFaultsTest, AReaderThatGoesAwayDoesNotStopTheGame) {
    GameProcess game({"--headless", "--autoplay", "3", "--data-dir", data.string()}, dir / "run.err");
    ASSERT_TRUE(game.ReadLine()) << ReadFile(dir / "run.err");
    game.CloseOutput();
    EXPECT_EQ(game.Wait(), 0) << ReadFile(dir / "run.err");
    EXPECT_EQ(Save()["game"]["last_completed_level_number"], 3);
}

TEST_F(SaveFaultsTest, AHangUpEndsTheGameInOrder) {
    GameProcess game({"--headless", "--data-dir", data.string()}, dir / "run.err");
    for (int i = 0; i < 1000 && !fs::exists(data / "instance.lock"); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(300ms);
    game.Signal(SIGHUP);
    EXPECT_EQ(game.Wait(), 0) << "an orderly end, not death by the signal";
    EXPECT_TRUE(Save().is_object()) << "and the end saved";
}

}  // namespace
}  // namespace e2e
