// Beginning a level on the game screen as the player does (boards, wheel and controller together): the
// largest crosswords of the shipped catalogue one after the other, with every pool already grown. Levels of
// the same size must create no scene objects; the counter shows how many were made per level.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Resources.h"
#include "engine/testing/CountObjects.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Canvas.h"
#include "game/Manager/GamePlayController.h"
#include "game/Utils/LoadedScene.h"
#include "scene/GameScreen.h"
#include "scene/GameplayScene.h"

namespace {

using namespace Ferlo;

class GameScreenBench {
  public:
    GameScreenBench() : scope(scene) {
        engine::Log::SetEchoToStderr(false);
        scene.GetDisplay().SetSize(1080, 1920);
        scene.Service<engine::DataDirectory>().SetPath(data.Path());
        scene.SetService(std::make_unique<engine::Resources>(LW_CONTENT_DIR));
        {
            engine::Scene::LoadBatch batch(scene);
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& screen = scene.CreateObject("GameScreen", &canvas);
            screen.Transform().Stretch();
            engine::GameObject& overlay = scene.CreateObject("Overlay", &canvas);
            overlay.Transform().Stretch();
            const scene::GameScreen parts = scene::GameScreen::Build(screen, overlay);
            controller = &scene::BuildGamePlayController(scene.CreateObject("Managers"), parts, nullptr);
        }
        FindLargestLevels();
        scene.Frame(1.0f / 60);
    }

    bool Ready() const { return !levels.empty(); }
    void BeginNext() {
        controller->BeginLevel(levels[next]);
        next = (next + 1) % levels.size();
    }

    engine::TempDirectory data{"lw-gameplay-bench"};
    engine::Scene scene;
    int largestArea = 0;

  private:
    void FindLargestLevels() {
        for (const PackData& pack : controller->packInfos) {
            for (const CategoryData& category : pack.categoryDatas) {
                for (const LevelInfo& level : category.LevelDatas) {
                    if (level.HasContentError() || level.LevelBoardType() != LevelInfo::Type::Grid) {
                        continue;
                    }
                    const int area = level.BoardRows() * level.BoardCols();
                    if (area > largestArea) {
                        largestArea = area;
                        levels.clear();
                    }
                    if (area == largestArea) {
                        levels.push_back(level.GameLevelNumber);
                    }
                }
            }
        }
    }

    LoadedScene::Scope scope;
    GamePlayController* controller = nullptr;
    std::vector<int> levels;
    size_t next = 0;
};

void BM_BeginLevelLargestGridWarmPools(benchmark::State& state) {
    GameScreenBench bench;
    if (!bench.Ready()) {
        state.SkipWithError("no grid level in content/");
        return;
    }
    // Every level once: the pools grow and every saved state exists.
    for (size_t i = 0; i < 64; ++i) {
        bench.BeginNext();
        bench.scene.Frame(1.0f / 60);
    }
    const int before = engine::CountObjects(bench.scene);
    int64_t begun = 0;
    for (auto _ : state) {
        // Levels begin a frame apart at the very least; that frame is not what is measured here.
        state.PauseTiming();
        bench.scene.Frame(1.0f / 60);
        state.ResumeTiming();
        bench.BeginNext();
        ++begun;
    }
    bench.scene.Frame(1.0f / 60);
    state.counters["board_squares"] = bench.largestArea;
    state.counters["objects_created_per_level"] =
        double(engine::CountObjects(bench.scene) - before) / double(begun);
}
BENCHMARK(BM_BeginLevelLargestGridWarmPools)->Unit(benchmark::kMicrosecond);

}  // namespace
