// Drawing: what the SDL software renderer costs for a frame's draw data, and how many draw commands the
// game's screens take (each command is one call into the backend, so fewer is faster on every renderer).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "UiTree.h"
#include "engine/core/Log.h"
#include "engine/fx/Random.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/sdl/PngWriter.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ScreenIds.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/PreferenceKeys.h"
#include "scene/GameScene.h"

namespace {

// The whole game at 1080 x 1920 for a player who has been through the guides.
class Game {
  public:
    Game() {
        engine::Log::SetEchoToStderr(false);
        auto& scene = h.GetScene();
        scene.Service<engine::DataDirectory>().SetPath(data.Path());
        scene.Service<engine::Random>().Seed(1);
        auto& preferences = scene.Service<engine::Preferences>();
        for (const char* guide : Ferlo::PreferenceKeys::FirstPlayGuides) {
            preferences.SetInt(guide, 1);
        }
        game = scene::BuildGameScene(scene, {LW_CONTENT_DIR});
        h.StepSeconds(1.0f);
    }
    ~Game() { h.GetScene().Shutdown(); }

    // The first grid level with a 10 x 10 board, on the game screen once it has settled; false if none.
    bool ShowTenByTenLevel() {
        auto* controller = Ferlo::GamePlayController::Instance();
        for (const Ferlo::PackData& pack : controller->packInfos) {
            for (const Ferlo::CategoryData& category : pack.categoryDatas) {
                for (const Ferlo::LevelInfo& level : category.LevelDatas) {
                    if (!level.HasContentError() && level.LevelBoardType() == Ferlo::LevelInfo::Type::Grid &&
                        level.BoardRows() == 10 && level.BoardCols() == 10) {
                        controller->BeginLevel(level.GameLevelNumber);
                        Ferlo::ScreensManager::Instance()->ShowScreen(Ferlo::ScreenIds::Game);
                        h.StepSeconds(2.0f);
                        return true;
                    }
                }
            }
        }
        return false;
    }
    void ShowScreen(const char* id) {
        Ferlo::ScreensManager::Instance()->ShowScreen(id);
        h.StepSeconds(2.0f);
    }
    void ShowPopup(const char* id) {
        Ferlo::PopsManager::Instance()->ShowPop(id);
        h.StepSeconds(2.0f);
    }
    const engine::DrawData& Frame() {
        h.Step();
        return h.Render();
    }

  private:
    engine::TempDirectory data{"lw-render-bench"};
    engine::Harness h;
    std::unique_ptr<scene::GameScene> game;
};

// Draws `draw` again and again with the software renderer into a surface of its display size. With
// LW_BENCH_PICTURES=DIR in the environment the picture is also written to DIR/<name>.png, to compare what
// two builds draw.
void DrawWithSoftwareRenderer(benchmark::State& state, const engine::DrawData& draw,
                              const std::string& name) {
    auto target = engine::SoftOffscreen::Create(draw.displayWidth, draw.displayHeight);
    if (!target) {
        state.SkipWithError("no software renderer");
        return;
    }
    target->Renderer().Draw(draw);  // textures are uploaded once, as in the game
    if (const char* dir = std::getenv("LW_BENCH_PICTURES")) {
        engine::PngWriter::Write(std::filesystem::path(dir) / (name + ".png"),
                                 target->Renderer().ReadPixels());
    }
    for (auto _ : state) {
        target->Renderer().Draw(draw);
    }
    state.counters["commands"] = double(draw.commands.size());
    state.counters["vertices"] = double(draw.vertices.size());
}

// The 2,000-object tree of the UI frame benchmarks.
void BM_BackendDrawUiTree(benchmark::State& state) {
    bench::UiTree tree;
    DrawWithSoftwareRenderer(state, tree.draw, "ui_tree");
}
BENCHMARK(BM_BackendDrawUiTree)->Unit(benchmark::kMillisecond);

// A whole game screen: the draw commands it takes (the counter) and what drawing them costs.
void GameScreen(benchmark::State& state, const char* screen, const char* popup) {
    Game game;
    if (screen == std::string("board")) {
        if (!game.ShowTenByTenLevel()) {
            state.SkipWithError("no 10 x 10 level in the catalogue");
            return;
        }
    } else {
        game.ShowScreen(screen);
    }
    if (popup) {
        game.ShowPopup(popup);
    }
    DrawWithSoftwareRenderer(state, game.Frame(),
                             std::string(screen) + (popup ? std::string("_") + popup : ""));
}
BENCHMARK_CAPTURE(GameScreen, Home, Ferlo::ScreenIds::Home, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameScreen, PackList, Ferlo::ScreenIds::Packs, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameScreen, TenByTenBoard, "board", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameScreen, BoardWithSettings, "board", Ferlo::PopupIds::Settings)
    ->Unit(benchmark::kMillisecond);

}  // namespace
