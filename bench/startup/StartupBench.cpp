#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/App.h"
#include "engine/core/Log.h"

namespace {

// What a player waits for: from starting the game to its first frame on screen (headless here, so the figure
// leaves out the window system but includes building the scene, the first layout and drawing it).
void StartupToFirstFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "letterwheel-startup-bench";
    for (auto _ : state) {
        app::AppOptions options;
        options.headless = true;
        options.frames = 1;
        options.dataDir = dataDir;
        app::App game(options, LW_CONTENT_DIR);
        benchmark::DoNotOptimize(game.Run());
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
