// The real game in a real window (a private Xvfb), played with xdotool's mouse and keyboard, killed with
// SIGKILL in the middle of a level: the words found on it are in the save it leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameProcess.h"
#include "XvfbDisplay.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/GameScene.h"
#include "scene/ScreensScene.h"

extern char** environ;

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int Width = 540;
constexpr int Height = 960;

// Where the home screen's play button is in a window of this size, in the window's pixels from its top left:
// the same scene, headless, at that size.
std::pair<int, int> PlayButtonInWindow() {
    engine::Harness h(Width, Height);
    const char* content = std::getenv("LW_CONTENT_DIR");
    auto game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
    h.Step();
    const engine::Vector2 at = engine::Harness::CenterOf(game->ScreenParts().playButton->GetGameObject());
    h.GetScene().Shutdown();
    return {int(std::lround(at.x)), Height - int(std::lround(at.y))};
}

TEST(KilledMidLevelTest, WordsFoundBeforeAKillAreInTheSave) {
    if (!XvfbDisplay::ToolsAvailable()) {
        GTEST_SKIP() << "Xvfb or xdotool not installed";
    }
    const fs::path dir = fs::path(LW_E2E_OUT_DIR) / "save-faults" / "killed-mid-level";
    const fs::path data = dir / "data";
    fs::remove_all(dir);
    fs::create_directories(data);
    // Level 1 done and the guides seen: the play button opens level 2 (letters E, T, A; ATE a target, ETA an
    // extra word).
    std::ofstream(data / "save.json")
        << R"({"game":{"version":2,"coins":500,"last_completed_level_number":1}})";
    {
        engine::Preferences preferences(data / "preferences.json");
        for (const char* guide : Ferlo::PreferenceKeys::FirstPlayGuides) {
            preferences.SetInt(guide, 1);
        }
    }
    const auto [x, y] = PlayButtonInWindow();

    XvfbDisplay display(std::to_string(Width) + "x" + std::to_string(Height) + "x24");
    ASSERT_TRUE(display.Running()) << "Xvfb did not start";
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const std::string window = std::to_string(Width) + "x" + std::to_string(Height);
    std::vector<std::string> args{LW_GAME_EXECUTABLE, "--window", window, "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

    // The level opens, and the word list (read by a worker thread) is in well before the words are typed.
    // Only a shown window: the hidden one the game opens to try GL may be gone before xdotool reaches it.
    const std::string play =
        "timeout 30 xdotool search --sync --onlyvisible --name '^Letterwheel$' sleep 2 windowfocus --sync %1 "
        "mousemove --window %1 " +
        std::to_string(x) + " " + std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.15 mouseup 1 sleep 4";
    const int played = std::system(play.c_str());
    // Each key held for a frame or more, as a hand would.
    auto keys = [](const std::string& word) {
        std::string line;
        for (char c : word + "\n") {
            const std::string key = c == '\n' ? "Return" : std::string(1, c);
            line += " keydown " + key + " sleep 0.1 keyup " + key + " sleep 0.15";
        }
        return line;
    };
    const std::string type = "timeout 30 xdotool" + keys("ate") + " sleep 0.6" + keys("eta") + " sleep 3";
    const int typed = std::system(type.c_str());
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    unsetenv("DISPLAY");
    ASSERT_EQ(played, 0) << "xdotool did not reach the game's window";
    ASSERT_EQ(typed, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before the kill";

    const nlohmann::json save = nlohmann::json::parse(ReadFile(data / "save.json"), nullptr, false);
    ASSERT_TRUE(save.is_object()) << "no readable save after the kill";
    nlohmann::json level;
    for (const nlohmann::json& entry : save["game"].value("levels", nlohmann::json::array())) {
        if (entry.value("id", "") == "2") {
            level = entry;
        }
    }
    ASSERT_TRUE(level.is_object()) << save.dump();
    EXPECT_EQ(level["data"]["found_words"], nlohmann::json({"ATE", "ETA"})) << save.dump();
    EXPECT_EQ(level["data"]["found_extra_words"], nlohmann::json({"ETA"}));
}

}  // namespace
}  // namespace e2e
