// One frame of the busiest animated background, Connections, a minute after it started (its pools grown to
// what the spawn rate keeps alive), with the puzzle screen of a level on top: the frame's update, layout and
// draw data, and apart from that the backend drawing the frame in software.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../ui/AllocationCounter.h"
#include "engine/core/DrawData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/Random.h"
#include "engine/platform/DataDirectory.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/testing/TempDirectory.h"
#include "game/Manager/GamePlayController.h"
#include "game/Theme/_Theme_Connections/ConnectionSpawner.h"
#include "game/UI/ScreensManager.h"
#include "scene/DecorationsScene.h"
#include "scene/GameScene.h"

namespace {

constexpr float Frame = 1.0f / 60;

// The game on level 12, its background playing Connections for a minute (or left bare, for comparison).
struct ConnectionsGame {
    // A data directory of its own, removed afterwards, so the run never touches a player's save.
    engine::TempDirectory data{"lw-bench"};
    engine::Scene scene;
    std::unique_ptr<scene::GameScene> game;
    engine::DrawData draw;
    Bramwick::Tilecraft::ConnectionSpawner* spawner = nullptr;

    explicit ConnectionsGame(bool withBackground = true) {
        engine::Log::SetEchoToStderr(false);
        scene.GetDisplay().SetSize(1080, 1920);
        scene.Service<engine::DataDirectory>().SetPath(data.Path());
        scene.Service<engine::Random>().Seed(5);
        game = scene::BuildGameScene(scene, {LW_CONTENT_DIR});
        scene.Frame(Frame, &draw);
        Ferlo::GamePlayController::Instance()->BeginLevel(12);
        Ferlo::ScreensManager::Instance()->ShowScreen("game");
        if (withBackground) {
            engine::GameObject* under = scene.FindObject("Canvas/GameBg");
            engine::GameObject& background =
                scene.Instantiate(scene::DecorationPrefab(scene::DecorationSet::Connections), under);
            spawner = background.GetComponentInChildren<Bramwick::Tilecraft::ConnectionSpawner>();
        }
        for (int i = 0; i < 60 * 60; ++i) {
            Step();
        }
    }
    ~ConnectionsGame() { scene.Shutdown(); }

    // Whether the next frame makes a dot.
    bool SpawnsNext() const { return spawner->timer - Frame <= 0; }
    void Step() { scene.Frame(Frame, &draw); }
};

void Report(benchmark::State& state, const ConnectionsGame& game) {
    if (game.spawner) {
        state.counters["dots"] = double(game.spawner->SpawnedCount());
        state.counters["lines_drawn"] = double(game.spawner->uiLinePool->CountInUse());
    }
    state.counters["vertices"] = double(game.draw.vertices.size());
    state.counters["commands"] = double(game.draw.commands.size());
}

// Update, layout and draw data of one frame. Allocations are counted apart for the frames that make a dot
// (its animations are new components, its fade-out a new routine) and for all the others.
void BM_ConnectionsFrame(benchmark::State& state) {
    ConnectionsGame game;
    size_t spawnFrames = 0;
    size_t spawnAllocations = 0;
    size_t otherAllocations = 0;
    for (auto _ : state) {
        const bool spawns = game.SpawnsNext();
        const size_t before = bench::AllocationCount();
        game.Step();
        benchmark::DoNotOptimize(game.draw.vertices.data());
        const size_t made = bench::AllocationCount() - before;
        spawnFrames += spawns ? 1 : 0;
        (spawns ? spawnAllocations : otherAllocations) += made;
    }
    const double frames = double(state.iterations());
    state.counters["allocs_per_frame"] = double(spawnAllocations + otherAllocations) / frames;
    state.counters["allocs_per_spawn_frame"] =
        spawnFrames ? double(spawnAllocations) / double(spawnFrames) : 0;
    state.counters["allocs_other_frames"] = double(otherAllocations);
    Report(state, game);
}
BENCHMARK(BM_ConnectionsFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer into a 1080 x 1920 picture.
void BM_ConnectionsFrameDrawnBySoftwareBackend(benchmark::State& state) {
    ConnectionsGame game;
    auto target = engine::SoftOffscreen::Create(1080, 1920);
    for (auto _ : state) {
        state.PauseTiming();
        game.Step();
        state.ResumeTiming();
        target->Renderer().Draw(game.draw);
        target->Present();
    }
    Report(state, game);
}
BENCHMARK(BM_ConnectionsFrameDrawnBySoftwareBackend)->Unit(benchmark::kMicrosecond);

// For comparison: the bare puzzle screen drawn the same way.
void BM_BareGameScreenDrawnBySoftwareBackend(benchmark::State& state) {
    ConnectionsGame game(false);
    auto target = engine::SoftOffscreen::Create(1080, 1920);
    for (auto _ : state) {
        target->Renderer().Draw(game.draw);
        target->Present();
    }
    Report(state, game);
}
BENCHMARK(BM_BareGameScreenDrawnBySoftwareBackend)->Unit(benchmark::kMicrosecond);

}  // namespace
