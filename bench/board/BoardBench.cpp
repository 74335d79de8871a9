// Laying out a board when a level begins: the largest crossword of the shipped catalogue with the pools
// already grown, and what a frame after it costs (layout and meshes). Switching between levels of the same
// size must create no scene objects; the counter shows how many were made per switch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/testing/CountObjects.h"
#include "engine/ui/Canvas.h"
#include "game/Entity/CatalogueFile.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/WordBoardList.h"
#include "game/Utils/LoadedScene.h"
#include "scene/BoardScene.h"

namespace {

using namespace Ferlo;

// The game screen's boards in a 1000 x 640 area, and every grid level of the largest board size shipped.
class BoardBench {
  public:
    BoardBench() : resources(LW_CONTENT_DIR), scope(scene) {
        engine::Log::SetEchoToStderr(false);
        scene.GetDisplay().SetSize(1080, 1920);
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // Present for its progress number only, never woken.
        engine::GameObject& parked = scene.CreateObject("Managers");
        parked.SetActive(false);
        parked.AddComponent<GamePlayController>();
        engine::GameObject& area = scene.CreateObject("BoardArea", &canvas);
        area.Transform().SetSizeDelta({1000, 640});
        grid = scene::BuildBoards(area).grid;
        grid->Initiate();
        FindLargestLevels();
        scene.Frame(1.0f / 60);
    }

    bool Ready() const { return !levels.empty(); }
    void SetupNext() {
        grid->SetupGrid(levels[next]);
        next = (next + 1) % levels.size();
    }
    int Size() const { return largestRows * 100 + largestCols; }

    engine::Scene scene;

  private:
    void FindLargestLevels() {
        packs = CatalogueFile::Load(resources).packs;
        for (PackData& pack : packs) {
            for (CategoryData& category : pack.categoryDatas) {
                for (int n = 1; n <= category.levelFilesNum; ++n) {
                    auto& info = infos.emplace_back(std::make_unique<LevelInfo>(
                        GamePlayController::LevelFilePath(pack, category, n), &resources, LevelCipher{}));
                    if (info->HasContentError() || info->LevelBoardType() != LevelInfo::Type::Grid) {
                        continue;
                    }
                    int area = info->BoardRows() * info->BoardCols();
                    if (area > largestRows * largestCols) {
                        largestRows = info->BoardRows();
                        largestCols = info->BoardCols();
                        levels.clear();
                    }
                    if (info->BoardRows() == largestRows && info->BoardCols() == largestCols) {
                        CurrentLevel& level = levels.emplace_back();
                        level.packInfo = &pack;
                        level.levelData = info.get();
                        level.levelSaveData = std::make_shared<SavedLevelData>(*info);
                    }
                }
            }
        }
    }

    engine::Resources resources;
    LoadedScene::Scope scope;
    Grid* grid = nullptr;
    std::vector<PackData> packs;
    std::vector<std::unique_ptr<LevelInfo>> infos;
    std::vector<CurrentLevel> levels;
    size_t next = 0;
    int largestRows = 0;
    int largestCols = 0;
};

void BM_SetupGridLargestWarmPools(benchmark::State& state) {
    BoardBench bench;
    if (!bench.Ready()) {
        state.SkipWithError("no grid level in content/");
        return;
    }
    bench.SetupNext();  // grows the pools
    bench.scene.Frame(1.0f / 60);
    const int before = engine::CountObjects(bench.scene);
    for (auto _ : state) {
        // Levels begin one frame apart at the very least; the frame itself is measured below.
        state.PauseTiming();
        bench.scene.Frame(1.0f / 60);
        state.ResumeTiming();
        bench.SetupNext();
    }
    bench.scene.Frame(1.0f / 60);
    state.counters["board_rows_x100_plus_cols"] = bench.Size();
    state.counters["objects_created"] = engine::CountObjects(bench.scene) - before;
}
BENCHMARK(BM_SetupGridLargestWarmPools)->Unit(benchmark::kMicrosecond);

void BM_SetupGridLargestAndNextFrame(benchmark::State& state) {
    BoardBench bench;
    if (!bench.Ready()) {
        state.SkipWithError("no grid level in content/");
        return;
    }
    bench.SetupNext();
    bench.scene.Frame(1.0f / 60);
    engine::DrawData drawData;
    for (auto _ : state) {
        bench.SetupNext();
        bench.scene.Frame(1.0f / 60, &drawData);
    }
}
BENCHMARK(BM_SetupGridLargestAndNextFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
