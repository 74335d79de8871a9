// Layout of a 2,000-object tree of nested layout groups: a fitted column of 40 rows, each row 7 columns of
// 6 sized leaves (1 + 40 + 280 + 1,680 = 2,001 objects).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A leaf that wants a given size, as a text or an image would.
struct Leaf : Component, ILayoutElement {
    float width = 40;
    float height = 20;
    float PreferredWidth() const override { return width; }
    float PreferredHeight() const override { return height; }
};

struct Tree {
    Scene scene;
    GameObject* root = nullptr;
    std::vector<Leaf*> leaves;

    Tree() {
        Scene::LoadBatch batch(scene);
        root = &scene.CreateObject("list");
        root->AddComponent<VerticalLayoutGroup>().SetSpacing(4);
        auto& fitter = root->AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int r = 0; r < 40; ++r) {
            GameObject& row = root->CreateChild("row");
            auto& h = row.AddComponent<HorizontalLayoutGroup>();
            h.SetSpacing(6);
            h.SetPadding({2, 2, 2, 2});
            for (int c = 0; c < 7; ++c) {
                GameObject& column = row.CreateChild("column");
                auto& v = column.AddComponent<VerticalLayoutGroup>();
                v.SetSpacing(2);
                v.SetChildForceExpandHeight(false);
                for (int k = 0; k < 6; ++k) {
                    leaves.push_back(&column.CreateChild("leaf").AddComponent<Leaf>());
                }
            }
        }
    }

    LayoutSystem& Layout() { return scene.Service<LayoutSystem>(); }
};

// Everything laid out again, nothing actually moving.
void BM_FullLayoutUnchanged(benchmark::State& state) {
    Tree tree;
    tree.scene.Frame(1.0f / 60);
    for (auto _ : state) {
        tree.Layout().LayoutNow(tree.root->Transform());
    }
    state.counters["objects"] = 2001;
}
BENCHMARK(BM_FullLayoutUnchanged)->Unit(benchmark::kMicrosecond);

// Everything laid out again with every leaf changing size, so every rectangle in the tree moves.
void BM_FullLayoutEverythingMoves(benchmark::State& state) {
    Tree tree;
    tree.scene.Frame(1.0f / 60);
    float width = 40;
    for (auto _ : state) {
        width = width == 40 ? 44 : 40;
        for (Leaf* leaf : tree.leaves) {
            leaf->width = width;
        }
        tree.Layout().LayoutNow(tree.root->Transform());
    }
}
BENCHMARK(BM_FullLayoutEverythingMoves)->Unit(benchmark::kMicrosecond);

// A frame in which one leaf reports a new size: the whole chain above it is laid out.
void BM_FrameWithOneChange(benchmark::State& state) {
    Tree tree;
    tree.scene.Frame(1.0f / 60);
    Leaf* leaf = tree.leaves[tree.leaves.size() / 2];
    for (auto _ : state) {
        leaf->width = leaf->width == 40 ? 44 : 40;
        tree.scene.Service<LayoutQueue>().Mark(leaf->Transform());
        tree.scene.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithOneChange)->Unit(benchmark::kMicrosecond);

// A frame in which something visible changed but no layout did: every group checks its children.
void BM_FrameWithUnrelatedChange(benchmark::State& state) {
    Tree tree;
    GameObject& other = tree.scene.CreateObject("other");
    tree.scene.Frame(1.0f / 60);
    float x = 0;
    for (auto _ : state) {
        other.Transform().SetAnchoredPosition({x += 1, 0});
        tree.scene.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithUnrelatedChange)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed.
void BM_FrameUnchanged(benchmark::State& state) {
    Tree tree;
    tree.scene.Frame(1.0f / 60);
    for (auto _ : state) {
        tree.scene.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
