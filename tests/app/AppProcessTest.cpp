#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/GameCommand.h"

namespace {

// The real executable as a child process, with no display in its environment; what it prints goes to `out`.
pid_t StartGame(std::vector<std::string> args, const std::string& out = "/dev/null") {
    const testsupport::GameCommand command(std::move(args));
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid, command.Argv()[0], &actions, nullptr, command.Argv(), command.Env()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(AppProcessTest, SignalsEndTheRunInOrder) {
    const std::string dataDir = std::string(LW_TEST_OUT_DIR) + "/signal-data";
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(dataDir);
        pid_t pid = StartGame({"--headless", "--data-dir", dataDir});
        ASSERT_GT(pid, 0);
        // The game makes its data directory right after it starts listening for signals.
        for (int i = 0; i < 1000 && !std::filesystem::is_directory(dataDir); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(pid, signal);
        // Killed by the signal would read 128 + signal; an orderly end of the frame loop exits with 0.
        EXPECT_EQ(WaitExit(pid), 0);
    }
}

TEST(AppProcessTest, ExitCodes) {
    const std::string out = LW_TEST_OUT_DIR;
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--help"}, 0},
        {{"--no-such-option"}, 2},
        {{"--frames"}, 2},
        {{"--headless", "--frames", "2", "--data-dir", out + "/codes-data"}, 0},
        // The screenshot cannot be written where a file stands in for its directory.
        {{"--headless", "--screenshot", LW_GAME_EXECUTABLE "/shot.png", "--data-dir", out + "/codes-data"},
         1},
        {{"--headless", "--frames", "1", "--data-dir", LW_GAME_EXECUTABLE "/data"}, 1},
        // A window needs a display; without one the player is told to use --headless.
        {{"--frames", "1", "--data-dir", out + "/codes-data"}, 1},
        // Larger than the game draws: refused up front.
        {{"--headless", "--window", "12000x12000", "--screenshot", out + "/huge.png", "--data-dir",
          out + "/codes-data"},
         2},
    };
    for (const auto& [args, code] : cases) {
        SCOPED_TRACE(args.back());
        pid_t pid = StartGame(args);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(WaitExit(pid), code);
    }
}

// The profile at the end of a run says where the frames' time went and that frames without change were
// skipped.
TEST(AppProcessTest, ProfileIsPrintedAtTheEnd) {
    const std::string out = LW_TEST_OUT_DIR;
    const std::string report = out + "/profile.txt";
    pid_t pid = StartGame({"--headless", "--frames", "240", "--profile", "--data-dir", out + "/profile-data"},
                          report);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitExit(pid), 0);
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line :
         {"Frame profile over 240 frames drawn with ", "input", "update", "routines and tweens",
          "late update", "layout", "draw data", "backend draw", "heap allocations per frame",
          "resident memory", "first frame after", "word list ready after"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
    }
    // The home screen stands still between the sweeps of its play button's light.
    const size_t at = text.find("skipped: ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(std::stoi(text.substr(at + 9)), 0) << text;
}

// The largest size the command line takes is drawn, in full.
TEST(AppProcessTest, TheLargestWindowIsDrawn) {
    const std::string out = LW_TEST_OUT_DIR;
    const std::string shot = out + "/largest.png";
    std::filesystem::remove(shot);
    pid_t pid = StartGame(
        {"--headless", "--window", "4096x4096", "--screenshot", shot, "--data-dir", out + "/largest-data"});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitExit(pid), 0);
    // The PNG header: width and height, big-endian, at bytes 16 and 20.
    std::ifstream png(shot, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(png) << shot;
    const auto at = [&](int i) {
        return header[i] << 24 | header[i + 1] << 16 | header[i + 2] << 8 | header[i + 3];
    };
    EXPECT_EQ(at(16), 4096);
    EXPECT_EQ(at(20), 4096);
}

}  // namespace
