#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scene/GameScreen.h"
#include "scene/GameScreenLayout.h"
#include "scene/WheelAreaLayout.h"

namespace scene {
namespace {

using engine::Rect;
using engine::Vector2;
using Layout = GameScreenLayout;

struct ScreenCase {
    const char* name;
    Vector2 screen;       // the game screen's rectangle, reference units
    float pixelsPerUnit;  // the canvas's scale factor
    bool landscape;
};

// What the wheel area covers: its width, and its contents up to the info banner's top, scaled.
Rect WheelRect(const Layout::Placement& p) {
    const float w = WheelAreaLayout::Width * p.wheelScale;
    const float h = WheelAreaLayout::ContentHeight * p.wheelScale;
    return {p.wheelBottomCentre.x - w / 2, p.wheelBottomCentre.y, w, h};
}

bool Inside(const Rect& r, const Rect& area) {
    constexpr float Slack = 0.01f;
    return r.XMin() >= area.XMin() - Slack && r.YMin() >= area.YMin() - Slack &&
           r.XMax() <= area.XMax() + Slack && r.YMax() <= area.YMax() + Slack;
}

class GameScreenLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

// The windows of the size table, as the canvas gives them to the screen (the banner and the top bar taken
// off): both halves stay below the top bar, inside the screen, apart, and never of negative size.
TEST_P(GameScreenLayoutTest, BothHalvesFitTheScreenApart) {
    const ScreenCase& c = GetParam();
    const Layout::Placement p = Layout::Compute(c.screen, c.pixelsPerUnit);
    EXPECT_EQ(p.landscape, c.landscape);
    const Rect below{0, 0, c.screen.x, c.screen.y - GameScreen::TopBarHeight};
    const Rect wheel = WheelRect(p);
    EXPECT_GE(p.board.width, 0);
    EXPECT_GE(p.board.height, 0);
    EXPECT_TRUE(Inside(p.board, below))
        << p.board.x << ", " << p.board.y << " " << p.board.width << " x " << p.board.height;
    EXPECT_TRUE(Inside(wheel, below))
        << wheel.x << ", " << wheel.y << " " << wheel.width << " x " << wheel.height;
    if (p.landscape) {
        EXPECT_LE(p.board.XMax(), wheel.XMin());
    } else {
        // The info banner may stand over the foot of the board; the wheel area's own rectangle may not.
        EXPECT_LE(GameScreen::WheelAreaHeight * p.wheelScale, p.board.YMin() + 0.01f);
    }
    EXPECT_LE(p.wheelScale, Layout::MaxWheelScale);
    // Ten rows of legible cells fit the board.
    const float cell = (p.board.height - 9 * Layout::CellGap) / 10;
    EXPECT_GE(cell * c.pixelsPerUnit, Layout::MinCellPixels - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, GameScreenLayoutTest,
                         ::testing::Values(ScreenCase{"W320x480", {1280, 1690}, 0.25f, false},
                                           ScreenCase{"W540x960", {1080, 1690}, 0.5f, false},
                                           ScreenCase{"W720x1280", {1080, 1724}, 2.0f / 3, false},
                                           ScreenCase{"W1080x1920", {1080, 1757}, 1, false},
                                           ScreenCase{"W960x540", {3413, 1690}, 0.28125f, true},
                                           ScreenCase{"W1280x720", {3413, 1690}, 0.375f, true},
                                           ScreenCase{"W1920x1080", {3413, 1690}, 0.5625f, true},
                                           // Barely wider than tall.
                                           ScreenCase{"W1000x990", {1939, 1690}, 0.5156f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the reference size the wheel area stands at full size along the bottom and the board fills the rest
// between the margins, above the guide line that stands over the wheel area (890 up).
TEST(GameScreenLayout, TheReferenceScreenKeepsItsStackedLayout) {
    const Layout::Placement p = Layout::Compute({1080, 1757}, 1);
    EXPECT_FLOAT_EQ(p.wheelScale, 1);
    EXPECT_EQ(p.wheelBottomCentre, Vector2(540, 0));
    EXPECT_EQ(p.board, (Rect{40, 890, 1000, 1757 - 170 - 890}));
}

// Screens squeezed to nothing (a tiny window, a huge inset): sizes stop at 0 instead of turning negative.
TEST(GameScreenLayout, NoSizeTurnsNegativeOnADegenerateScreen) {
    for (const Vector2 screen : {Vector2{0, 0}, Vector2{100, 50}, Vector2{50, 100}, Vector2{1080, 120},
                                 Vector2{3000, 100}, Vector2{-10, -10}}) {
        for (const float ppu : {0.1f, 1.0f}) {
            SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
            const Layout::Placement p = Layout::Compute(screen, ppu);
            EXPECT_GE(p.board.width, 0);
            EXPECT_GE(p.board.height, 0);
            EXPECT_GE(p.wheelScale, 0);
            EXPECT_GE(p.wheelBottomCentre.y, 0);
        }
    }
}

}  // namespace
}  // namespace scene
