#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "LayoutAudit.h"
#include "XvfbDisplay.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/Random.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlSubsystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/testing/TempDirectory.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/AutoplayPlan.h"
#include "scene/GameScene.h"
#include "scene/GameScreenLayout.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using engine::Rect;

constexpr const char* Title = "lw-e2e-resize";
// A grid of ten rows and ten columns: the board that is hardest to fit.
constexpr int Level = 1005;

// The game scene in a real window on a private X server, driven the way a player drives it: the window is
// resized and the words are dragged with the X pointer, through SDL's events.
class WindowResizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!XvfbDisplay::ToolsAvailable()) {
            GTEST_SKIP() << "Xvfb or xdotool not installed";
        }
        display = std::make_unique<XvfbDisplay>("1600x1400x24");
        ASSERT_TRUE(display->Running()) << "Xvfb did not start";
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        engine::Log::SetEchoToStderr(false);
    }

    // Frames as the app runs them, until `done` holds or `seconds` pass; whether it holds.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frame();
        }
        return done();
    }

    void Frame() {
        pump->Pump();
        scene.Frame(1.0f / 60, &drawData);
        window->Renderer().Draw(drawData);
        window->Present();
        std::this_thread::sleep_for(5ms);
    }

    void RunFor(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // Asks the X server to resize the window, as a window manager would, and waits for the game to hear it.
    void ResizeTo(int width, int height) {
        const std::string command = std::string("xdotool search --sync --name '^") + Title +
                                    "$' windowsize %1 " + std::to_string(width) + " " +
                                    std::to_string(height);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(RunUntil(
            [&] { return scene.GetDisplay().Width() == width && scene.GetDisplay().Height() == height; }, 10))
            << "the game never saw the window at " << width << "x" << height;
        RunFor(0.3f);
    }

    // Drags across the letters of `word` with the X pointer: press on the first, move onto each next one.
    void DragWord(const std::string& word) {
        Ferlo::LettersCircle& wheel = *Ferlo::GamePlayController::Instance()->lettersWheel;
        std::string letters;
        for (const auto& box : wheel.letterUIs) {
            letters += box->letterText->GetText();
        }
        const int height = scene.GetDisplay().Height();
        std::string command = std::string("xdotool search --sync --name '^") + Title + "$'";
        bool first = true;
        for (int index : scene::AutoplayPlan::LetterPath(letters, word)) {
            const engine::Vector3 at = wheel.letterUIs[size_t(index)]->Transform().Position();
            command += " mousemove --window %1 " + std::to_string(int(at.x)) + " " +
                       std::to_string(height - int(at.y)) + " sleep 0.1";
            if (first) {
                command += " mousedown 1 sleep 0.1";
                first = false;
            }
        }
        command += " mouseup 1";
        auto drag = std::async(std::launch::async, [command] { return std::system(command.c_str()); });
        while (drag.wait_for(0ms) != std::future_status::ready) {
            Frame();
        }
        ASSERT_EQ(drag.get(), 0) << command;
        RunFor(0.6f);
    }

    // The board beside the wheel in a wide window, above it in a tall one; every cell inside the board and
    // large enough to read; nothing on the screen outside the window or over another control.
    void ExpectPlayableBoard(bool landscape) {
        const engine::Display& d = scene.GetDisplay();
        const auto& controller = *Ferlo::GamePlayController::Instance();
        const engine::GameObject& grid = controller.wordBoardGrid->GetGameObject();
        const Rect board = LayoutAudit::VisibleRect(grid);
        const Rect wheel = LayoutAudit::VisibleRect(controller.lettersWheel->GetGameObject());
        EXPECT_GT(board.width, 0);
        EXPECT_GT(board.height, 0);
        if (landscape) {
            EXPECT_LE(board.XMax(), wheel.XMin()) << "the board stands left of the wheel";
        } else {
            EXPECT_LE(wheel.YMax(), board.YMin()) << "the board stands above the wheel";
        }
        int cells = 0;
        for (const auto& row : controller.wordBoardGrid->wordBoardCells) {
            for (const Ferlo::GridBlock* cell : row) {
                if (!cell) {
                    continue;
                }
                ++cells;
                const Rect r = LayoutAudit::VisibleRect(cell->GetGameObject());
                EXPECT_GE(r.width, scene::GameScreenLayout::MinCellPixels);
                EXPECT_TRUE(r.XMin() >= board.XMin() - 1 && r.XMax() <= board.XMax() + 1 &&
                            r.YMin() >= board.YMin() - 1 && r.YMax() <= board.YMax() + 1)
                    << LayoutAudit::PathOf(cell->GetGameObject()) << " lies outside the board";
            }
        }
        EXPECT_GT(cells, 0);
        const auto* screens = Ferlo::ScreensManager::Instance();
        const engine::GameObject* topBar = scene.FindObject("TopBar");
        ASSERT_NE(topBar, nullptr);
        const LayoutAudit audit({float(d.Width()), float(d.Height())},
                                {&screens->currentScreen->GetGameObject(), topBar});
        for (const std::string& problem : audit.Problems()) {
            ADD_FAILURE() << problem;
        }
    }

    std::unique_ptr<XvfbDisplay> display;
    std::unique_ptr<engine::SdlWindow> window;
    engine::Scene scene;
    std::unique_ptr<engine::SdlEventPump> pump;
    engine::DrawData drawData;
};

TEST_F(WindowResizeTest, AResizedWindowKeepsAPlayableBoardInBothShapes) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // As in the window test: one reference that is never released keeps SDL's X11 libraries loaded, so the
    // leak checker can name their leaks.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    engine::SdlSubsystem video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(video.Ok());
    window = engine::SdlWindow::Create(Title, 540, 960);
    ASSERT_TRUE(window);
    pump = std::make_unique<engine::SdlEventPump>(*window, scene);
    scene.GetDisplay().SetSize(window->PixelWidth(), window->PixelHeight());
    engine::TempDirectory data("lw-e2e-resize");
    scene.Service<engine::DataDirectory>().SetPath(data.Path());
    auto& preferences = scene.Service<engine::Preferences>();
    for (const char* guide : Ferlo::PreferenceKeys::FirstPlayGuides) {
        preferences.SetInt(guide, 1);
    }
    scene.Service<engine::Random>().Seed(1);
    const char* content = std::getenv("LW_CONTENT_DIR");
    auto game = scene::BuildGameScene(scene, {content ? content : "content"});
    RunFor(0.5f);
    auto& controller = *Ferlo::GamePlayController::Instance();
    ASSERT_TRUE(controller.BeginLevel(Level));
    Ferlo::ScreensManager::Instance()->ShowScreen(Ferlo::ScreenIds::Game);
    RunFor(1.0f);
    const Ferlo::LevelInfo& level = *controller.CurrentActiveLevel->levelData;
    const Ferlo::SavedLevelData& progress = *controller.CurrentActiveLevel->levelSaveData;
    ExpectPlayableBoard(false);

    struct Step {
        int width, height;
        bool landscape;
    };
    size_t word = 0;
    for (const Step& step : {Step{1280, 720, true}, Step{540, 960, false}}) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        ResizeTo(step.width, step.height);
        ExpectPlayableBoard(step.landscape);
        const std::string& target = level.Words()[word++].Word;
        DragWord(target);
        EXPECT_TRUE(progress.IsFound(target)) << target << " dragged on the resized window";
    }
    scene.Shutdown();
}

}  // namespace
}  // namespace e2e
