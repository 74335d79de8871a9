#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include "StbImage.h"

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

// Whether the PNG is a `width` x `height` picture of the level-complete popup over the dimmed game: a large
// light panel (a fifth of the picture at least) amid dark surroundings (a fifth at least), not an empty or
// undrawn frame.
::testing::AssertionResult ShowsThePopupOverTheGame(const fs::path& file, int width, int height) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &w, &h, &channels, 3),
                                                     stbi_image_free);
    if (!pixels) {
        return ::testing::AssertionFailure() << file << " is not a PNG";
    }
    if (w != width || h != height) {
        return ::testing::AssertionFailure() << file << " is " << w << " x " << h;
    }
    int light = 0, dark = 0;
    for (int i = 0; i < w * h; ++i) {
        const stbi_uc* p = pixels.get() + i * 3;
        const int brightness = (p[0] + p[1] + p[2]) / 3;
        light += brightness > 220 ? 1 : 0;
        dark += brightness < 70 ? 1 : 0;
    }
    if (light * 5 < w * h || dark * 5 < w * h) {
        return ::testing::AssertionFailure()
               << file << ": " << light << " light and " << dark << " dark pixels of " << w * h;
    }
    return ::testing::AssertionSuccess();
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A new player's first 20 shipped levels, played by the app's autoplayer through pointer input, the
// first-play guides included: each level completes exactly once and in order with its screenshot showing the
// level-complete popup, the run ends by itself with exit code 0, the save file written at the orderly end
// holds the progress, and every guide is done.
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
        EXPECT_TRUE(ShowsThePopupOverTheGame(
            shots / ("level-" + std::string(level < 10 ? "000" : "00") + std::to_string(level) + ".png"), 540,
            960));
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

// A keyboard player's first levels, the first-play guides included: the autoplayer types every word and
// presses Enter, and every level completes once, in order.
TEST(AutoplayRunTest, ByKeyboardTheFirstLevelsCompleteInOrder) {
    const fs::path dir = fs::path(LW_E2E_OUT_DIR) / "autoplay-keyboard";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    const GameRun run = RunGame({"--headless", "--autoplay", "6", "--by-keyboard", "--data-dir",
                                 data.string(), "--window", "540x960"},
                                dir / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<int> order;
    std::istringstream lines(run.output);
    for (std::string text; std::getline(lines, text);) {
        int level = 0;
        if (std::sscanf(text.c_str(), "Level %d completed", &level) == 1) {
            order.push_back(level);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6})) << run.output;
    const nlohmann::json save = ReadJson(data / "save.json");
    ASSERT_TRUE(save.is_object()) << "save.json missing or unreadable";
    EXPECT_EQ(save["game"]["last_completed_level_number"], 6) << save.dump();
    EXPECT_EQ(ReadJson(data / "preferences.json").value("swipeGuided", 0), 1)
        << "the typed words passed the swipe guide";
}

// A returning player whose daily gift is due (the last one long ago): the autoplayer opens it as a player
// would, then plays; the gift's day is today in the save.
TEST(AutoplayRunTest, ADueDailyGiftIsTakenBeforePlaying) {
    const fs::path dir = fs::path(LW_E2E_OUT_DIR) / "autoplay-gift";
    fs::remove_all(dir);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    { std::ofstream(data / "preferences.json") << R"({"saveFlag":1})"; }
    { std::ofstream(data / "save.json") << R"({"daily_gift_manager":{"timestamp":"20000101"}})"; }
    const GameRun run =
        RunGame({"--headless", "--autoplay", "1", "--data-dir", data.string(), "--window", "540x960"},
                dir / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level 1 completed"), std::string::npos) << run.output;

    const nlohmann::json save = ReadJson(data / "save.json");
    ASSERT_TRUE(save.is_object()) << "save.json missing or unreadable";
    const std::string timestamp = save["daily_gift_manager"]["timestamp"];
    EXPECT_NE(timestamp, "20000101") << "the gift was not taken";
    EXPECT_EQ(timestamp.size(), 8u) << timestamp;
    EXPECT_EQ(save["game"]["last_completed_level_number"], 1) << save.dump();
}

}  // namespace
}  // namespace e2e
