// One frame of a scene in which 200 tweens each move an object (world-space moves under a scaled parent,
// looping back and forth so the tweens never end).
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_FrameOfMovingTweens(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject& root = scene.CreateObject("root");
    root.Transform().SetLocalScale({0.5f, 0.5f, 1});
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::RectTransform& rect = scene.CreateObject("o" + std::to_string(i), &root).Transform();
        engine::Vector3 from = rect.Position();
        engine::Tweens::Move(rect, from + engine::Vector3{300.0f + float(i), 200, 0}, 0.7f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    }
    scene.Frame(1.0f / 60);  // the tweens start moving from the next frame
    for (auto _ : state) {
        scene.Frame(1.0f / 60);
    }
    benchmark::DoNotOptimize(root.Child(0)->Transform().Position());
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_FrameOfMovingTweens)->Arg(200)->Unit(benchmark::kMicrosecond);
