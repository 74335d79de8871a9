// The pack list at 1, 5 and 10 times the shipped catalogue: opening it (every row it needs set up from warm
// pools and the frame that lays them out and draws them) and one frame of dragging it. The larger
// catalogues repeat the shipped packs; their level files are only read when a level is played.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "engine/testing/TempDirectory.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScene.h"

namespace {

namespace fs = std::filesystem;

// The shipped content with a catalogue whose pack list is repeated `scale` times.
void WriteScaledContent(const fs::path& to, int scale) {
    const fs::path from = LW_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != "catalogue.json") {
            fs::create_directory_symlink(entry.path(), to / entry.path().filename());
        }
    }
    std::ifstream in(from / "catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string catalogue = text.str();
    const size_t open = catalogue.find('[', catalogue.find("\"packs\""));
    const size_t close = catalogue.rfind(']');
    const std::string packs = catalogue.substr(open + 1, close - open - 1);
    std::ofstream out(to / "catalogue.json");
    out << catalogue.substr(0, open + 1);
    for (int i = 0; i < scale; ++i) {
        out << (i ? "," : "") << packs;
    }
    out << catalogue.substr(close);
}

// A game on the scaled catalogue, its pools warmed by one opening of the pack list.
struct PackListGame {
    engine::TempDirectory data{"lw-bench"};
    engine::TempDirectory content{"lw-bench-content"};
    engine::Scene scene;
    std::unique_ptr<scene::GameScene> game;
    engine::DrawData frame;

    explicit PackListGame(int scale) {
        engine::Log::SetEchoToStderr(false);
        WriteScaledContent(content.Path(), scale);
        scene.GetDisplay().SetSize(1080, 1920);
        scene.Service<engine::DataDirectory>().SetPath(data.Path());
        game = scene::BuildGameScene(scene, {content.Path()});
        Step();
        Screens().ShowScreen("pack", false, true);
        // The list scrolls to the player's place a moment after it opens.
        for (int i = 0; i < 30; ++i) {
            Step();
        }
    }
    ~PackListGame() { scene.Shutdown(); }

    static Ferlo::ScreensManager& Screens() { return *Ferlo::ScreensManager::Instance(); }
    void Step() { scene.Frame(1.0f / 60, &frame); }
};

void BM_OpenPackList(benchmark::State& state) {
    PackListGame list(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        PackListGame::Screens().ShowScreen("main", true, true);
        PackListGame::Screens().ClearBackStacks();
        list.Step();
        state.ResumeTiming();
        PackListGame::Screens().ShowScreen("pack", false, true);
        list.Step();
    }
}
BENCHMARK(BM_OpenPackList)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ScrollPackListFrame(benchmark::State& state) {
    PackListGame list(int(state.range(0)));
    engine::Input& input = list.scene.GetInput();
    const engine::Vector2 centre{540, 960};
    input.PointerDown(centre);
    list.Step();
    // Back and forth by more than the drag threshold, so every frame moves the list.
    float offset = 0;
    for (auto _ : state) {
        offset = offset > 0 ? -60.0f : 60.0f;
        input.PointerMove({centre.x, centre.y + offset});
        list.Step();
    }
    input.PointerUp(centre);
    list.Step();
}
BENCHMARK(BM_ScrollPackListFrame)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
