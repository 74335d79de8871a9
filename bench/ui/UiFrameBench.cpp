#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "UiTree.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/Text.h"

namespace {

using bench::UiTree;

void Report(benchmark::State& state, const UiTree& tree, size_t allocations) {
    state.counters["objects"] = double(tree.objects);
    state.counters["vertices"] = double(tree.draw.vertices.size());
    state.counters["commands"] = double(tree.draw.commands.size());
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

// Nothing changed: the renderer hands over the previous draw data.
void BM_SteadyFrame(benchmark::State& state) {
    UiTree tree;
    size_t before = bench::AllocationCount();
    for (auto _ : state) {
        tree.scene.Frame(1.0f / 60, &tree.draw);
        benchmark::DoNotOptimize(tree.draw.vertices.data());
    }
    Report(state, tree, bench::AllocationCount() - before);
}
BENCHMARK(BM_SteadyFrame);

// The whole screen moves (a screen transition): every vertex is transformed again, no mesh is rebuilt.
void BM_MovedFrame(benchmark::State& state) {
    UiTree tree;
    float x = 0;
    size_t before = bench::AllocationCount();
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        tree.content->Transform().SetAnchoredPosition({x, 0});
        tree.scene.Frame(1.0f / 60, &tree.draw);
        benchmark::DoNotOptimize(tree.draw.vertices.data());
    }
    Report(state, tree, bench::AllocationCount() - before);
}
BENCHMARK(BM_MovedFrame);

// Every mesh is dirty (as after a colour change of each): all meshes and the draw data are rebuilt.
void BM_FullRebuild(benchmark::State& state) {
    UiTree tree;
    size_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (engine::Graphic* g : tree.graphics) {
            g->SetVerticesDirty();
        }
        tree.scene.Frame(1.0f / 60, &tree.draw);
        benchmark::DoNotOptimize(tree.draw.vertices.data());
    }
    Report(state, tree, bench::AllocationCount() - before);
}
BENCHMARK(BM_FullRebuild);

// Every text gets new content: texts lay out again and rebuild their meshes.
void BM_TextsChanged(benchmark::State& state) {
    UiTree tree;
    std::vector<engine::Text*> texts;
    for (engine::Graphic* g : tree.graphics) {
        if (auto* t = dynamic_cast<engine::Text*>(g)) {
            texts.push_back(t);
        }
    }
    const std::string contents[2] = {"Lv 12", "Lv 345"};
    int frame = 0;
    auto& queue = tree.scene.Service<engine::LayoutQueue>();
    size_t before = bench::AllocationCount();
    for (auto _ : state) {
        ++frame;
        for (engine::Text* t : texts) {
            t->SetText(contents[frame % 2]);
        }
        queue.Take();  // no layout system in this scene: drop the reports
        tree.scene.Frame(1.0f / 60, &tree.draw);
        benchmark::DoNotOptimize(tree.draw.vertices.data());
    }
    Report(state, tree, bench::AllocationCount() - before);
    state.counters["texts"] = double(texts.size());
}
BENCHMARK(BM_TextsChanged);

}  // namespace
