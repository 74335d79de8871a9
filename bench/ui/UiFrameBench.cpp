#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/DrawData.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"

namespace {

constexpr int TreeSize = 2000;

// A screen of 2,000 UI objects: panels of rows, each row a rounded background, an icon and a label.
struct UiTree {
    engine::Scene scene;
    engine::DrawData draw;
    engine::GameObject* content = nullptr;
    std::vector<engine::Graphic*> graphics;
    int objects = 0;

    UiTree() {
        scene.GetDisplay().SetSize(1080, 1920);
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        content = &scene.CreateObject("Content", &canvas);
        content->Transform().SetSizeDelta({1000, 1800});
        auto& shapes = scene.Service<engine::ShapeTextures>();
        engine::Sprite panel = shapes.RoundedPanel(24);
        engine::TexturePtr disc = shapes.Disc(64);
        objects = 2;
        for (int p = 0; objects < TreeSize; ++p) {
            auto& panelObject =
                Add("panel" + std::to_string(p), content, {0, float(p % 10) * 170 - 800}, {980, 160});
            auto& bg = panelObject.AddComponent<engine::Image>();
            bg.SetSprite(panel);
            bg.SetType(engine::Image::Type::Sliced);
            graphics.push_back(&bg);
            for (int r = 0; r < 8 && objects < TreeSize; ++r) {
                auto& row = Add("row", &panelObject, {float(r) * 120 - 420, 0}, {110, 140});
                if (objects < TreeSize) {
                    auto& icon = Add("icon", &row, {0, 30}, {64, 64}).AddComponent<engine::Image>();
                    icon.SetTexture(disc);
                    graphics.push_back(&icon);
                }
                if (objects < TreeSize) {
                    auto& label = Add("label", &row, {0, -40}, {110, 50}).AddComponent<engine::Text>();
                    label.SetFontSize(28);
                    label.SetText("Lv " + std::to_string(r + p * 8));
                    graphics.push_back(&label);
                }
            }
        }
        scene.Frame(1.0f / 60, &draw);
        scene.Frame(1.0f / 60, &draw);
    }

    engine::GameObject& Add(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size) {
        auto& o = scene.CreateObject(name, parent);
        o.Transform().SetAnchoredPosition(position);
        o.Transform().SetSizeDelta(size);
        ++objects;
        return o;
    }
};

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
