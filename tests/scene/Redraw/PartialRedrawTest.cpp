#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/fx/Random.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/PngWriter.h"
#include "engine/testing/Harness.h"
#include "game/Manager/GamePlayController.h"
#include "game/UI/ScreensManager.h"
#include "scene/GameScene.h"

namespace {

// The game at its default window size, drawn twice each frame: whole into one surface, and only where it
// changed into another that keeps the frames before.
class PartialRedrawTest : public testing::Test {
  protected:
    PartialRedrawTest() {
        engine::Log::SetEchoToStderr(false);
        const char* content = std::getenv("LW_CONTENT_DIR");
        game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
        h.GetScene().Service<engine::Random>().Seed(3);
        h.StepSeconds(0.5f);
        partial->Renderer().Draw(h.Render());
    }
    ~PartialRedrawTest() override {
        h.GetScene().Shutdown();
        engine::Log::SetEchoToStderr(true);
    }

    // Plays `frames` frames; every one must look the same both ways. Returns how many were redrawn in part.
    int ExpectSamePictures(int frames, const std::string& what) {
        int inPart = 0;
        for (int f = 0; f < frames; ++f) {
            h.Step();
            const engine::DrawData& frame = h.Render();
            partial->Renderer().DrawChanges(frame);
            inPart += partial->Renderer().Drawn().size() == 1 &&
                              partial->Renderer().Drawn().front() == engine::PixelRect{0, 0, Width, Height}
                          ? 0
                          : 1;
            whole->Renderer().Draw(frame);
            const engine::RgbaImage a = partial->Renderer().ReadPixels(), b = whole->Renderer().ReadPixels();
            size_t differ = 0, first = 0;
            int worst = 0;
            for (size_t i = 0; i < a.pixels.size(); ++i) {
                worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
                if (a.pixels[i] != b.pixels[i] && differ++ == 0) {
                    first = i / 4;
                }
            }
            std::printf("%s %d differ %zu worst %d\n", what.c_str(), f, differ, worst);
            static bool saved = false;
            if (differ > 1000 && !saved) { saved = true; engine::PngWriter::Write("/tmp/pa.png", a); engine::PngWriter::Write("/tmp/pb.png", b);
              for (auto& r : partial->Renderer().Drawn()) std::printf("region %d %d %d %d\n", r.x, r.y, r.width, r.height); }
            EXPECT_EQ(differ, 0u) << what << ", frame " << f << ": first at " << first % Width << ", "
                                  << first / Width;

        }
        return inPart;
    }

    static constexpr int Width = 540, Height = 960;
    engine::Harness h{Width, Height};
    std::unique_ptr<scene::GameScene> game;
    std::unique_ptr<engine::SdlOffscreen> partial = engine::SdlOffscreen::Create(Width, Height);
    std::unique_ptr<engine::SdlOffscreen> whole = engine::SdlOffscreen::Create(Width, Height);
};

TEST_F(PartialRedrawTest, TheHomeScreensLightSweepRedrawsOnlyTheButton) {
    EXPECT_GT(ExpectSamePictures(240, "home"), 30);
}

TEST_F(PartialRedrawTest, AScreenChangeAndALevelStartingLookTheSameAsWholeFrames) {
    Ferlo::GamePlayController::Instance()->BeginLevel(12);
    Ferlo::ScreensManager::Instance()->ShowScreen("game");
    ExpectSamePictures(150, "level 12");
    Ferlo::ScreensManager::Instance()->ShowScreen("packs");
    ExpectSamePictures(90, "pack list");
}

}  // namespace
