/*
 * Checks that repainting only the changed areas gives the same pixels as painting whole frames.
 * Each frame's draw data goes to two software surfaces, one updated in place and one redrawn in
 * full, and their pixels are compared after every step. The tests differ in what they put on
 * screen meanwhile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/Random.h"
#include "engine/soft/SoftOffscreen.h"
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
        // A full draw comes first, so the partial surface already holds a picture when the first
        // change is applied to it.
        partial->Renderer().Draw(h.Render());
    }
    ~PartialRedrawTest() override {
        h.GetScene().Shutdown();
        engine::Log::SetEchoToStderr(true);
    }

    // Plays `frames` frames; every one must look the same both ways, pixel for pixel. Returns how many were
    // redrawn in part.
    int ExpectSamePictures(int frames, const std::string& what) {
        int inPart = 0;
        for (int f = 0; f < frames; ++f) {
            h.Step();
            const engine::DrawData& frame = h.Render();
            partial->Renderer().DrawChanges(frame);
            inPart += partial->Renderer().DrawnInPart() ? 1 : 0;
            whole->Renderer().Draw(frame);
            const engine::RgbaImage a = partial->Renderer().ReadPixels(), b = whole->Renderer().ReadPixels();
            const auto [at, _] = std::mismatch(a.pixels.begin(), a.pixels.end(), b.pixels.begin());
            if (at != a.pixels.end()) {
                // Four bytes make a pixel: a first difference at byte 8652 is pixel 2163, reported
                // as 3, 4 at a width of 540.
                const size_t pixel = size_t(at - a.pixels.begin()) / 4;
                ADD_FAILURE() << what << ", frame " << f << ": differs first at " << pixel % Width << ", "
                              << pixel / Width;
                // The partial surface carries its picture forward, so one wrong pixel could be
                // reported again on each later frame.
                break;
            }
        }
        return inPart;
    }

    static constexpr int Width = 540, Height = 960;
    engine::Harness h{Width, Height};
    std::unique_ptr<scene::GameScene> game;
    std::unique_ptr<engine::SoftOffscreen> partial = engine::SoftOffscreen::Create(Width, Height);
    std::unique_ptr<engine::SoftOffscreen> whole = engine::SoftOffscreen::Create(Width, Height);
};

TEST_F(PartialRedrawTest, TheHomeScreensLightSweepIsRedrawnInPartAndLooksTheSame) {
    // The count guards against a pass in which every frame was simply redrawn whole.
    EXPECT_GT(ExpectSamePictures(240, "home"), 30);
}

TEST_F(PartialRedrawTest, AScreenChangeAndALevelStartingLookTheSameAsWholeFrames) {
    Ferlo::GamePlayController::Instance()->BeginLevel(12);
    Ferlo::ScreensManager::Instance()->ShowScreen("game");
    // Only equality matters here, so the returned count is ignored.
    ExpectSamePictures(150, "level 12");
    Ferlo::ScreensManager::Instance()->ShowScreen("packs");
    ExpectSamePictures(90, "pack list");
}

}  // namespace
