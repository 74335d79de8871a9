#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace e2e {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// The real executable, headless, with its standard output kept in `outFile`.
GameRun RunGame(std::vector<std::string> args, const fs::path& outFile) {
    args.insert(args.begin(), LW_GAME_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    GameRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A new player's first 20 shipped levels, played by the app's autoplayer through pointer input, the
// first-play guides included: each level completes exactly once and in order, the run ends by itself with
// exit code 0, the save file written at the orderly end holds the progress, and every guide is done.
TEST(AutoplayRunTest, FirstTwentyLevelsCompleteOnceEach) {
    const fs::path dir = fs::path(LW_E2E_OUT_DIR) / "autoplay20";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    const fs::path shots = dir / "screenshots";
    const GameRun run = RunGame({"--headless", "--autoplay", "20", "--data-dir", data.string(),
                                 "--screenshot-dir", shots.string(), "--window", "540x960"},
                                dir / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::map<int, int> completions;
    std::vector<int> order;
    std::istringstream lines(run.output);
    for (std::string text; std::getline(lines, text);) {
        int level = 0, words = 0, extra = 0, coins = 0;
        if (std::sscanf(text.c_str(), "Level %d completed: %d words, %d extra, %d coins", &level, &words,
                        &extra, &coins) == 4) {
            ++completions[level];
            order.push_back(level);
            EXPECT_GT(words, 0) << text;
        }
    }
    std::vector<int> expected;
    for (int level = 1; level <= 20; ++level) {
        expected.push_back(level);
        EXPECT_EQ(completions[level], 1) << "level " << level;
        EXPECT_TRUE(fs::exists(
            shots / ("level-" + std::string(level < 10 ? "000" : "00") + std::to_string(level) + ".png")))
            << level;
    }
    EXPECT_EQ(order, expected) << run.output;

    const nlohmann::json save = ReadJson(data / "save.json");
    ASSERT_TRUE(save.is_object()) << "save.json missing or unreadable";
    ASSERT_TRUE(save.contains("game")) << save.dump();
    EXPECT_EQ(save["game"]["last_completed_level_number"], 20) << save.dump();
    // Completed levels leave nothing half-played behind.
    EXPECT_TRUE(save["game"]["levels"].empty()) << save["game"]["levels"].dump();

    // The player went through every first-play guide on the way, and met extra words.
    const nlohmann::json preferences = ReadJson(data / "preferences.json");
    ASSERT_TRUE(preferences.is_object()) << "preferences.json missing or unreadable";
    for (const char* guide :
         {"swipeGuided", "shuffleGuided", "singleHintGuided", "mutipleHintGuided", "extraWordGuide"}) {
        EXPECT_EQ(preferences.value(guide, 0), 1) << guide << " in " << preferences.dump();
    }
}

}  // namespace
}  // namespace e2e
