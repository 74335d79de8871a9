#include <benchmark/benchmark.h>

#include "scene/SoundScene.h"

namespace {

// Synthesising every clip of the game's sound table, as start-up does once.
void BM_SynthesiseSoundTable(benchmark::State& state) {
    for (auto _ : state) {
        auto table = scene::SoundTable();
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_SynthesiseSoundTable)->Unit(benchmark::kMillisecond);

}  // namespace
