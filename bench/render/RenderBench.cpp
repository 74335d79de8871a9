// Drawing: what the software renderer costs for a frame's draw data, and how many draw commands the game's
// screens take (each command is one call into the backend, so fewer is faster on every renderer). Each
// drawing figure is also given in layers: how many full-screen blends of the plain loop in BlendFloor the
// same time buys, measured in the same run (the `layers` counter).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BlendFloor.h"
#include "UiTree.h"
#include "engine/core/Log.h"
#include "engine/core/Texture.h"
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

constexpr int LayerWidth = 1080, LayerHeight = 1920;

// A layer of premultiplied pixels of every alpha, and the picture it is laid over.
struct Layer {
    std::vector<uint32_t> source, target;
    Layer() : source(size_t(LayerWidth) * LayerHeight), target(source.size(), 0xff204060u) {
        for (size_t i = 0; i < source.size(); ++i) {
            const uint32_t a = uint32_t(i * 7 % 256), c = a * 3 / 4;
            source[i] = a << 24 | c << 16 | (c / 2) << 8 | c / 3;
        }
    }
};

// The fastest of a few blends of the floor loop, in seconds.
double FloorSeconds(Layer& layer) {
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        bench::BlendLayerFloor(layer.source.data(), layer.target.data(), layer.source.size(), 250, 200, 150,
                               220);
        benchmark::DoNotOptimize(layer.target.data());
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Draws `draw` again and again with the software renderer into a picture of its display size, and gives
// the time in floor layers measured before and after. With LW_BENCH_PICTURES=DIR in the environment the
// picture is also written to DIR/<name>.png, to compare what two builds draw.
void DrawWithSoftwareRenderer(benchmark::State& state, const engine::DrawData& draw,
                              const std::string& name) {
    auto target = engine::SoftOffscreen::Create(draw.displayWidth, draw.displayHeight);
    if (!target) {
        state.SkipWithError("no software renderer");
        return;
    }
    target->Renderer().Draw(draw);  // textures are converted once, as in the game
    if (const char* dir = std::getenv("LW_BENCH_PICTURES")) {
        engine::PngWriter::Write(std::filesystem::path(dir) / (name + ".png"),
                                 target->Renderer().ReadPixels());
    }
    Layer layer;
    double floor = FloorSeconds(layer);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        target->Renderer().Draw(draw);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    floor = std::min(floor, FloorSeconds(layer));
    state.counters["commands"] = double(draw.commands.size());
    state.counters["vertices"] = double(draw.vertices.size());
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["layers"] = seconds / double(state.iterations()) / floor;
}

// The floor itself: one 1080 x 1920 layer blended with colour and alpha modulation by the plain loop.
void BM_BlendFloorLayer(benchmark::State& state) {
    Layer layer;
    for (auto _ : state) {
        bench::BlendLayerFloor(layer.source.data(), layer.target.data(), layer.source.size(), 250, 200, 150,
                               220);
        benchmark::DoNotOptimize(layer.target.data());
    }
}
BENCHMARK(BM_BlendFloorLayer)->Unit(benchmark::kMillisecond);

// The same layer as the renderer draws it: a full-screen picture of every alpha, tinted and faded, over
// the cleared picture.
void BM_BackendDrawTintedLayer(benchmark::State& state) {
    Layer layer;
    engine::Texture texture(LayerWidth, LayerHeight, "layer");
    auto& pixels = texture.MutablePixels();
    for (size_t i = 0; i < layer.source.size(); ++i) {
        const uint32_t p = layer.source[i], a = p >> 24;
        const auto straight = [a](uint32_t c) { return uint8_t(a ? std::min(255u, c * 255 / a) : 0); };
        pixels[i * 4] = straight((p >> 16) & 0xff);
        pixels[i * 4 + 1] = straight((p >> 8) & 0xff);
        pixels[i * 4 + 2] = straight(p & 0xff);
        pixels[i * 4 + 3] = uint8_t(a);
    }
    texture.MarkChanged();
    engine::DrawData draw;
    draw.displayWidth = LayerWidth;
    draw.displayHeight = LayerHeight;
    const float w = LayerWidth, h = LayerHeight;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}}) {
        draw.vertices.push_back({x, y, 250, 200, 150, 220, x / w, y / h});
    }
    draw.indices = {0, 1, 2, 0, 2, 3};
    draw.commands.push_back({&texture, {}, 0, 6});
    DrawWithSoftwareRenderer(state, draw, "tinted_layer");
}
BENCHMARK(BM_BackendDrawTintedLayer)->Unit(benchmark::kMillisecond);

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
