// What a player waits for around levels: reading level files (the catalogue reads every id once when a save
// from an older version is restored), deciphering words, and laying out a crossword (generator side).
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "game/Entity/LevelInfo.h"
#include "tools/levelgen/CrosswordLayout.h"

namespace {

// Walks the catalogue in its own order, numbering each chapter's levels from 1. The result is
// shorter than `count` when the catalogue lists fewer levels, and empty when it cannot be parsed.
std::vector<std::string> ShippedLevelPaths(std::size_t count) {
    std::ifstream in(std::string(LW_CONTENT_DIR) + "/catalogue.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, which is no
    // object and so leads to the empty list below.
    const auto catalogue = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> paths;
    if (!catalogue.is_object()) {
        return paths;
    }
    for (const auto& pack : catalogue["packs"]) {
        for (const auto& chapter : pack["categoryDatas"]) {
            // The limit is tested here alone: once it is reached, the remaining packs and chapters
            // are still visited but add nothing.
            for (int n = 1; n <= chapter["levelFilesNum"].get<int>() && paths.size() < count; ++n) {
                paths.push_back("LevelFiles_Grid/" + pack["packTitle"].get<std::string>() + "/" +
                                chapter["displayTitle"].get<std::string>() + "/level" + std::to_string(n));
            }
        }
    }
    return paths;
}

void BM_ParseThousandShippedLevels(benchmark::State& state) {
    const engine::Resources resources(LW_CONTENT_DIR);
    const auto paths = ShippedLevelPaths(1000);
    // A shorter list would time less work under the same name, so the run is skipped instead.
    if (paths.size() < 1000) {
        state.SkipWithError("content/ holds fewer than 1000 levels");
        return;
    }
    for (auto _ : state) {
        // Summing the words gives the parsing a result that the compiler cannot drop.
        std::size_t words = 0;
        for (const auto& path : paths) {
            const Ferlo::LevelInfo level(path, &resources);
            words += level.Words().size();
        }
        benchmark::DoNotOptimize(words);
    }
    // Counts levels, not passes: 10 iterations over 1000 paths make 10,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
}
BENCHMARK(BM_ParseThousandShippedLevels)->Unit(benchmark::kMillisecond);

// The same files with the file system taken out: JSON parsing and deciphering alone.
void BM_ParseThousandLevelTexts(benchmark::State& state) {
    const engine::Resources resources(LW_CONTENT_DIR);
    std::vector<std::string> texts;
    for (const auto& path : ShippedLevelPaths(1000)) {
        // Loaded before timing starts; a path that yields no text becomes an empty one, still
        // parsed and counted as an item.
        texts.push_back(resources.LoadText(path).value_or(""));
    }
    for (auto _ : state) {
        std::size_t words = 0;
        for (const auto& text : texts) {
            words += Ferlo::LevelInfo::FromText("bench", text).Words().size();
        }
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseThousandLevelTexts)->Unit(benchmark::kMillisecond);

void BM_DecipherWord(benchmark::State& state) {
    const Ferlo::LevelCipher cipher;
    // Enciphered once outside the loop, so only deciphering is timed.
    const std::string text = cipher.Encipher("DICTATE");
    for (auto _ : state) {
        benchmark::DoNotOptimize(cipher.Decipher(text));
    }
}
BENCHMARK(BM_DecipherWord);

// The argument is the number of threads sharing the trials (0: one per core).
void BM_LayOutSevenLetterLevel(benchmark::State& state) {
    levelgen::WorkerPool pool(static_cast<int>(state.range(0)));
    const levelgen::CrosswordLayout layout(levelgen::CrosswordLayout::Settings{}, pool);
    const std::vector<std::string> words = {"DICTATE", "ACTED", "CITED", "IDEA", "TIED",
                                            "AID",     "ATE",   "CAT",   "TEA"};
    // The seed is fixed, so every run starts from the same random sequence.
    levelgen::Rng rng(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.Build(words, rng));
    }
}
// Measured in wall-clock time, since the main thread's CPU time would leave out work done on the
// pool's threads.
BENCHMARK(BM_LayOutSevenLetterLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
