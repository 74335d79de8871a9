#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <chrono>
#include "engine/core/Texture.h"
#include "engine/fx/Random.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/testing/Harness.h"
#include "game/Manager/GamePlayController.h"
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
        if (!regions.empty())
            std::printf("frame %d regions %zu worst %d count %d\n", f, regions.size(), worst, count);
    }
    h.GetScene().Shutdown();
}

TEST(PartialRedrawTest, CostPerCommand) {
    engine::Log::SetEchoToStderr(false);
    engine::Harness h(540, 960);
    const char* content = std::getenv("LW_CONTENT_DIR");
    auto game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
    h.GetScene().Service<engine::Random>().Seed(3);
    h.StepSeconds(1);
    Ferlo::GamePlayController::Instance()->BeginLevel(
        std::atoi(std::getenv("LVL") ? std::getenv("LVL") : "12"));
    Ferlo::ScreensManager::Instance()->ShowScreen("game");
    h.StepSeconds(3);
    auto whole = engine::SdlOffscreen::Create(540, 960);
    const engine::DrawData& d = h.Render();
    whole->Renderer().Draw(d);
    engine::DrawData one;
    one.displayWidth = 540;
    one.displayHeight = 960;
    one.vertices = d.vertices;
    one.indices = d.indices;
    for (size_t c = 0; c < d.commands.size(); ++c) {
        one.commands.assign(1, d.commands[c]);
        auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < 5; ++k)
            whole->Renderer().Draw(one);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 5;
        const auto& cmd = d.commands[c];
        const auto& v = d.vertices[size_t(d.indices[size_t(cmd.firstIndex)])];
        if (c == 0 || c == 38) for (int k = 0; k < cmd.indexCount; ++k) { const auto& w = d.vertices[size_t(d.indices[size_t(cmd.firstIndex + k)])]; std::printf("  i%d v(%.2f,%.2f) uv(%.3f,%.3f)\n", d.indices[size_t(cmd.firstIndex + k)], w.x, w.y, w.u, w.v); }
        std::printf("%3zu %7.3f ms idx %4d tex %s col %d,%d,%d,%d clip %d\n", c, ms, cmd.indexCount,
                    cmd.texture ? cmd.texture->Name().c_str() : "-", v.r, v.g, v.b, v.a, cmd.clip.enabled);
    }
    h.GetScene().Shutdown();
}
}  // namespace
