// The dictionary popup's text at its cap, and the largest reply it can get. At the cap: the frame after the
// text changed to 64 KiB of definitions (the most the popup keeps) lays it out and draws it; a frame with the
// text unchanged for comparison. What a burst of replies costs a frame is bounded by this.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "engine/testing/TempDirectory.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "scene/GameScene.h"

namespace {

// Blocks of twelve long senses each, as the popup builds them, up to its cap; `variant` changes every sense.
std::string CappedText(char variant) {
    std::string reply = "[";
    for (int i = 0; i < 12; ++i) {
        reply += std::string(i ? "," : "") + R"({"partOfSpeech":"noun","text":")";
        for (int w = 0; w < 60; ++w) {
            reply += std::string("word") + variant + " ";
        }
        reply += "\"}";
    }
    reply += "]";
    const std::string block =
        Ferlo::DictionaryPop::WordHeader("word") + Ferlo::DictionaryPop::ParseExplainResult(reply);
    std::string text;
    while (text.size() + block.size() <= Ferlo::DictionaryPop::MaxTextBytes) {
        text += block;
    }
    return text;
}

struct DictionaryGame {
    engine::TempDirectory data{"lw-bench"};
    engine::Scene scene;
    std::unique_ptr<scene::GameScene> game;
    engine::DrawData frame;
    Ferlo::DictionaryPop* pop = nullptr;

    DictionaryGame() {
        engine::Log::SetEchoToStderr(false);
        scene.GetDisplay().SetSize(1080, 1920);
        scene.Service<engine::DataDirectory>().SetPath(data.Path());
        game = scene::BuildGameScene(scene, {LW_CONTENT_DIR});
        Step();
        Ferlo::PopsManager::Instance()->ShowPop(Ferlo::PopupIds::Dictionary, {std::any(std::string("word"))});
        for (int i = 0; i < 60; ++i) {
            Step();
        }
        pop = scene.FindObjectOfType<Ferlo::DictionaryPop>();
    }
    ~DictionaryGame() { scene.Shutdown(); }
    void Step() { scene.Frame(1.0f / 60, &frame); }
};

void BM_DictionaryTextChangedAtItsCap(benchmark::State& state) {
    DictionaryGame g;
    const std::string texts[] = {CappedText('a'), CappedText('b')};
    int frame = 0;
    for (auto _ : state) {
        g.pop->definition->SetText(texts[++frame % 2]);
        g.Step();
    }
    state.counters["bytes"] = double(texts[0].size());
}
BENCHMARK(BM_DictionaryTextChangedAtItsCap)->Unit(benchmark::kMillisecond);

void BM_DictionaryTextUnchangedAtItsCap(benchmark::State& state) {
    DictionaryGame g;
    g.pop->definition->SetText(CappedText('a'));
    g.Step();
    for (auto _ : state) {
        g.Step();
    }
}
BENCHMARK(BM_DictionaryTextUnchangedAtItsCap)->Unit(benchmark::kMillisecond);

// A reply just under the HTTP client's 4 MiB body cap, of 60,000 short entries: what reading the largest
// reply the popup can get costs the frame it arrives in.
void BM_ReplyAtTheBodyCap(benchmark::State& state) {
    std::string reply = "[";
    while (reply.size() < (4u << 20) - 64) {
        reply +=
            std::string(reply.size() > 1 ? "," : "") + R"({"text":"A short sense.","partOfSpeech":"noun"})";
    }
    reply += "]";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ferlo::DictionaryPop::ParseExplainResult(reply));
    }
    state.SetBytesProcessed(int64_t(reply.size()) * state.iterations());
}
BENCHMARK(BM_ReplyAtTheBodyCap)->Unit(benchmark::kMillisecond);

}  // namespace
