#include <benchmark/benchmark.h>

#include "scene/SoundScene.h"

namespace {

// Synthesising every clip of the game's sound table, as a game with a sound card does once, off its main
// thread.
void BM_SynthesiseSoundTable(benchmark::State& state) {
    for (auto _ : state) {
        auto table = scene::SoundTable();
        for (const auto& sound : table) {
            sound.audioMedia->Prepare();
        }
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_SynthesiseSoundTable)->Unit(benchmark::kMillisecond);

// The music alone, which a game with a sound card needs by its first frame.
void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto table = scene::SoundTable();
        for (const auto& sound : table) {
            if (sound.playAndLoopOnBegin) {
                sound.audioMedia->Prepare();
            }
        }
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace
