#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"

namespace {

// One headless run of the game in this process, ending after its first frame; its exit code.
int RunToFirstFrame(const std::filesystem::path& dataDir) {
    app::AppOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = dataDir;
    app::App game(options, LW_CONTENT_DIR);
    return game.Run();
}

// What a player waits for: from starting the game to its first frame on screen (headless here, so the figure
// leaves out the window system but includes building the scene, the first layout and drawing it).
void StartupToFirstFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "letterwheel-startup-bench";
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunToFirstFrame(dataDir));
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// Start-up to the first frame with a save holding `range(0)` level states, all but one of levels the
// catalogue does not have (a damaged or hand-edited save): the time grows with the save's size, not its
// square. The game drops those states, so the save is written again before each start.
void StartupWithJunkLevelStates(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "letterwheel-junk-states-bench";
    std::string levels = R"([{"id":"3","data":{"found_words":["ABC"]}})";
    for (int64_t i = 0; i < state.range(0); ++i) {
        levels +=
            R"(,{"id":"junk)" + std::to_string(i) + R"(","data":{"found_words":["ABC"],"hint_indices":[]}})";
    }
    const std::string save = R"({"game":{"version":2,"levels":)" + levels +
                             R"(],"coins":100,"game_points":5,"last_completed_level_number":2}})";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "save.json", std::ios::binary) << save;
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunToFirstFrame(dataDir));
    }
    state.SetBytesProcessed(int64_t(save.size()) * state.iterations());
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartupWithJunkLevelStates)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Runs the game binary with `arguments`, its output discarded; false when it could not run or failed.
bool RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), LW_GAME_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The same as a whole process, as a player starts it: the figure adds loading the program and its shared
// libraries, and ending it. Printing the help alone shows what loading costs.
void ProcessStartToExit(benchmark::State& state, bool helpOnly) {
    const auto dataDir = std::filesystem::temp_directory_path() / "letterwheel-process-bench";
    setenv("LW_CONTENT_DIR", LW_CONTENT_DIR, 1);
    const std::vector<std::string> arguments =
        helpOnly ? std::vector<std::string>{"--help"}
                 : std::vector<std::string>{"--headless", "--frames", "1", "--data-dir", dataDir.string()};
    for (auto _ : state) {
        if (!RunGame(arguments)) {
            state.SkipWithError("the game did not run");
            break;
        }
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK_CAPTURE(ProcessStartToExit, first_frame, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProcessStartToExit, help_only, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
