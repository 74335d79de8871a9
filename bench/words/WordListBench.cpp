#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/Resources.h"
#include "game/Manager/GetExtraWordsFileWorker.h"

// The valid-word list the game ships, turned into the set the way the controller's worker does it.
namespace {

const std::string& ShippedWordList() {
    static const std::string text = [] {
        engine::Resources content(LW_CONTENT_DIR);
        return content.LoadText("words").value_or(std::string());
    }();
    return text;
}

// Runs the worker's steps on the calling thread, so only the parse is timed.
class InlineWorker : public Ferlo::GetExtraWordsFileWorker {
  public:
    void Parse() {
        Begin();
        DoWork();
    }
};

void BM_ReadWordList(benchmark::State& state) {
    engine::Resources content(LW_CONTENT_DIR);
    for (auto _ : state) {
        benchmark::DoNotOptimize(content.LoadText("words"));
    }
}
BENCHMARK(BM_ReadWordList)->Unit(benchmark::kMillisecond);

void BM_ParseWordList(benchmark::State& state) {
    const std::string& text = ShippedWordList();
    if (text.empty()) {
        state.SkipWithError("content/words.txt is missing");
        return;
    }
    size_t words = 0;
    for (auto _ : state) {
        // Setting the text up and freeing the set afterwards are not part of the parse.
        state.PauseTiming();
        auto worker = std::make_unique<InlineWorker>();
        worker->wordFileContents = text;
        state.ResumeTiming();
        worker->Parse();
        benchmark::DoNotOptimize(worker->allWords);
        state.PauseTiming();
        words = worker->allWords.Size();
        worker.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = double(words);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseWordList)->Unit(benchmark::kMillisecond);

// The yardstick the parse is held to: Python building set() of the same lines (as split by "\n", without
// the trimming and folding the game does), timed inside Python so its start-up is not counted.
void BM_PythonSetOfTheSameLines(benchmark::State& state) {
    const std::string command =
        "python3 -c \"import sys, time\n"
        "text = open(sys.argv[1], encoding='utf-8').read()\n"
        "start = time.perf_counter()\n"
        "words = set(text.split('\\n'))\n"
        "print(time.perf_counter() - start, len(words))\" " LW_CONTENT_DIR "/words.txt";
    for (auto _ : state) {
        FILE* python = popen(command.c_str(), "r");
        double seconds = -1;
        size_t words = 0;
        if (!python || std::fscanf(python, "%lf %zu", &seconds, &words) != 2) {
            if (python) {
                pclose(python);
            }
            state.SkipWithError("python3 did not run");
            return;
        }
        pclose(python);
        state.SetIterationTime(seconds);
        state.counters["words"] = double(words);
    }
}
BENCHMARK(BM_PythonSetOfTheSameLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// From starting the worker thread to the main thread seeing it stopped, as the controller's poll would.
void BM_WorkerThreadEndToEnd(benchmark::State& state) {
    const std::string& text = ShippedWordList();
    for (auto _ : state) {
        state.PauseTiming();
        auto worker = std::make_unique<Ferlo::GetExtraWordsFileWorker>();
        worker->wordFileContents = text;
        state.ResumeTiming();
        worker->StartWorker();
        while (!worker->Stopped()) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        benchmark::DoNotOptimize(worker->allWords);
        state.PauseTiming();
        worker.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkerThreadEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
