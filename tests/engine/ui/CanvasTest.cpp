/*
 * Checks how a Canvas turns the display size into a scale factor against a 1080 x 1920 reference,
 * and how its rectangle and children follow. A table of displays drives the parameterised test,
 * which compares the factor, the canvas rectangle in reference units and its corners in pixels.
 * The other tests cover a display resized between frames and a canvas nested in another, which
 * takes its scale from the root.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"

using namespace engine;

namespace {
struct ScaleCase {
    int width, height;
    // 0 follows the width, 1 the height, and values between blend the two.
    float match;
    float expected;
    Canvas::ScaleMode mode = Canvas::ScaleMode::MatchWidthOrHeight;
};
}  // namespace

class CanvasScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    UiTestScene ui(c.width, c.height);
    auto& canvas = *ui.canvas->GetComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(c.match);
    canvas.SetScaleMode(c.mode);
    // Read without running a frame: the setters alone must be enough to bring the factor up to
    // date.
    EXPECT_NEAR(canvas.ScaleFactor(), c.expected, 1e-4f);
    // The canvas covers the display exactly, in reference units.
    const Rect& r = ui.canvas->Transform().GetRect();
    EXPECT_NEAR(r.width * c.expected, float(c.width), 1e-2f);
    EXPECT_NEAR(r.height * c.expected, float(c.height), 1e-2f);
    // Corner 0 is the bottom left and corner 2 the top right.
    auto corners = ui.canvas->Transform().GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, float(c.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, float(c.height), 1e-2f);
    if (c.mode == Canvas::ScaleMode::ShrinkToFit) {
        // Nothing laid out inside the reference rectangle can leave the display.
        EXPECT_GE(r.width, 1080 - 1e-2f);
        EXPECT_GE(r.height, 1920 - 1e-2f);
    }
}

// At 1080 x 2400 the width ratio is 1 and the height ratio 1.25. A match of 0.5 blends them
// geometrically, giving the square root of 1.25, about 1.118, and not the average 1.125.
// ShrinkToFit takes the smaller ratio and ignores match: 1280 x 720 gives min(1.185, 0.375) =
// 0.375.
INSTANTIATE_TEST_SUITE_P(Displays, CanvasScale,
                         testing::Values(ScaleCase{1080, 1920, 0, 1}, ScaleCase{540, 960, 0, 0.5f},
                                         ScaleCase{540, 960, 1, 0.5f}, ScaleCase{1080, 2400, 0, 1},
                                         ScaleCase{1080, 2400, 1, 1.25f},
                                         ScaleCase{1080, 2400, 0.5f, std::sqrt(1.25f)},
                                         ScaleCase{1440, 2560, 0, 1440.0f / 1080},
                                         ScaleCase{720, 1280, 1, 2.0f / 3},
                                         // The tighter side, for windows of any shape.
                                         ScaleCase{1080, 1920, 0, 1, Canvas::ScaleMode::ShrinkToFit},
                                         ScaleCase{1280, 720, 0, 0.375f, Canvas::ScaleMode::ShrinkToFit},
                                         ScaleCase{320, 480, 0, 0.25f, Canvas::ScaleMode::ShrinkToFit},
                                         ScaleCase{1080, 2400, 1, 1, Canvas::ScaleMode::ShrinkToFit},
                                         ScaleCase{2160, 1920, 0, 1, Canvas::ScaleMode::ShrinkToFit}));

TEST(Canvas, RefitsWhenTheDisplayChangesAndKeepsChildrenInReferenceUnits) {
    UiTestScene ui(1080, 1920);
    auto& corner = ui.Object("corner", {0, 0}, {100, 100});
    // Anchors and pivot at the top right keep this object's corner 2 on the canvas's own, whatever
    // the display size.
    corner.Transform().SetAnchors({1, 1}, {1, 1});
    corner.Transform().SetPivot({1, 1});
    ui.Frame();
    EXPECT_EQ(corner.Transform().GetWorldCorners()[2], Vector2(1080, 1920));

    ui.scene.GetDisplay().SetSize(540, 960);
    ui.Frame();
    EXPECT_FLOAT_EQ(ui.canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    auto corners = corner.Transform().GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);
    EXPECT_NEAR(corners[0].x, 490, 1e-3f) << "100 reference units are 50 pixels";
}

TEST(Canvas, NestedCanvasSharesTheRootScaleAndIsDrawnWithIt) {
    UiTestScene ui(540, 960);
    auto& inner = ui.Object("inner", {0, 0}, {200, 200});
    auto& nested = inner.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRootCanvas());
    // Taken from the root canvas, not worked out from the nested canvas's 200 x 200 rectangle.
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 0.5f);
    ui.Box("box", {0, 0}, {10, 10}, &inner);
    ui.Frame();
    // One quad. Drawing the nested canvas both with its root and by itself would give 12.
    EXPECT_EQ(ui.draw.indices.size(), 6u);
}
