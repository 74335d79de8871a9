#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <memory>

#include "engine/fx/Random.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/testing/Harness.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScene.h"

namespace {

TEST(PartialRedrawTest, Experiment) {
    engine::Log::SetEchoToStderr(false);
    engine::Harness h(540, 960);
    const char* content = std::getenv("LW_CONTENT_DIR");
    auto game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
    h.GetScene().Service<engine::Random>().Seed(3);
    h.StepSeconds(2);
    auto partial = engine::SdlOffscreen::Create(540, 960);
    auto whole = engine::SdlOffscreen::Create(540, 960);
    partial->Renderer().Draw(h.Render());
    for (int f = 0; f < 240; ++f) {
        h.Step();
        const engine::DrawData& d = h.Render();
        const auto& regions = partial->Renderer().DrawChanges(d);
        whole->Renderer().Draw(d);
        auto a = partial->Renderer().ReadPixels(), b = whole->Renderer().ReadPixels();
        int worst = 0, count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            int diff = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
            worst = std::max(worst, diff);
            count += diff > 2;
        }
        if (!regions.empty()) std::printf("frame %d regions %zu worst %d count %d\n", f, regions.size(), worst, count);
    }
    h.GetScene().Shutdown();
}

}  // namespace
