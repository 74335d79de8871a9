// Opening the pack list of the shipped catalogue: every pack and chapter row set up from the warm pools and
// the frame that lays them out and draws them. The home screen is shown at once in between, so each
// iteration is one full opening.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "engine/testing/TempDirectory.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScene.h"

namespace {

void BM_OpenPackList(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // A data directory of its own, removed afterwards, so the run never touches a player's save.
    engine::TempDirectory data{"lw-bench"};
    engine::Scene scene;
    scene.GetDisplay().SetSize(1080, 1920);
    scene.Service<engine::DataDirectory>().SetPath(data.Path());
    auto game = scene::BuildGameScene(scene, {LW_CONTENT_DIR});
    engine::DrawData frame;
    scene.Frame(1.0f / 60, &frame);
    Ferlo::ScreensManager& screens = *Ferlo::ScreensManager::Instance();
    // Warm: the pools hold a row for every pack and chapter.
    screens.ShowScreen("pack", false, true);
    scene.Frame(1.0f / 60, &frame);
    for (auto _ : state) {
        state.PauseTiming();
        screens.ShowScreen("main", true, true);
        screens.ClearBackStacks();
        scene.Frame(1.0f / 60, &frame);
        state.ResumeTiming();
        screens.ShowScreen("pack", false, true);
        scene.Frame(1.0f / 60, &frame);
    }
    scene.Shutdown();
}
BENCHMARK(BM_OpenPackList)->Unit(benchmark::kMillisecond);

}  // namespace
