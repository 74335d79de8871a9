/*
 * Paints shapes through ShapeTextures and samples single pixels, rather than comparing whole
 * images, so small changes in smoothing don't break the tests. A table gives each shape a few
 * probe points with an allowed alpha range. Further tests cover the sharing of equal shapes,
 * tinted copies and the nine-slice panel, and the last one checks the distance functions in Sdf
 * with values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/Sdf.h"
#include "engine/ui/ShapeTextures.h"

using namespace engine;

namespace {

uint8_t AlphaAt(const Texture& t, int x, int y) {
    // Pixels are four bytes each, row after row, with alpha last. In a texture 64 wide, pixel (1,
    // 1) has its alpha at (64 + 1) * 4 + 3 = 263.
    return t.Pixels()[(size_t(y) * size_t(t.Width()) + size_t(x)) * 4 + 3];
}

struct Probe {
    const char* name;
    int x, y;
    // Both ends are allowed. Equal values demand an exact alpha, while 1 to 254 demands a partly
    // covered pixel.
    int minAlpha, maxAlpha;
};

struct ShapeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    TexturePtr (*make)(ShapeTextures&);
    std::vector<Probe> probes;
};

}  // namespace

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, InsideOpaqueOutsideClearEdgesSmooth) {
    ShapeTextures shapes;
    TexturePtr t = GetParam().make(shapes);
    // Stops the test here, since the probes below dereference the texture.
    ASSERT_NE(t, nullptr);
    for (const Probe& p : GetParam().probes) {
        int a = AlphaAt(*t, p.x, p.y);
        EXPECT_GE(a, p.minAlpha) << p.name;
        EXPECT_LE(a, p.maxAlpha) << p.name;
    }
}

// Probes must lie inside the texture, as AlphaAt doesn't check its coordinates. The disc's edge
// probe (54, 10) has its middle about 31.1 from the centre of a 64 wide texture, right at the rim.
// The ring's band probe (32, 4) is about 27.5 out, inside a band 8 wide that ends near 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    testing::Values(
        ShapeCase{"disc",
                  [](ShapeTextures& s) { return s.Disc(64); },
                  {{"centre", 32, 32, 255, 255}, {"corner", 0, 0, 0, 0}, {"edge", 54, 10, 1, 254}}},
        ShapeCase{"ring",
                  [](ShapeTextures& s) { return s.Ring(64, 8); },
                  {{"hole", 32, 32, 0, 0}, {"band", 32, 4, 255, 255}, {"corner", 0, 0, 0, 0}}},
        ShapeCase{"roundedRect",
                  [](ShapeTextures& s) { return s.RoundedRect(100, 50, 20); },
                  {{"centre", 50, 25, 255, 255}, {"cornerCut", 1, 1, 0, 0}, {"edgeMid", 50, 1, 200, 255}}},
        ShapeCase{"star",
                  [](ShapeTextures& s) { return s.Star(100); },
                  {{"centre", 50, 50, 255, 255}, {"topPoint", 50, 4, 200, 255}, {"between", 50, 96, 0, 0}}},
        ShapeCase{"glow",
                  [](ShapeTextures& s) { return s.Glow(64); },
                  {{"centre", 32, 32, 250, 255}, {"half", 48, 32, 60, 200}, {"rim", 63, 32, 0, 5}}},
        ShapeCase{"leaf",
                  [](ShapeTextures& s) { return s.Leaf(40, 100); },
                  {{"centre", 20, 50, 255, 255}, {"tipSide", 2, 4, 0, 0}, {"waist", 3, 50, 200, 255}}},
        ShapeCase{"drop",
                  [](ShapeTextures& s) { return s.Drop(60, 100); },
                  {{"belly", 30, 70, 255, 255}, {"tip", 30, 2, 1, 255}, {"besideTip", 5, 5, 0, 0}}},
        ShapeCase{"coin",
                  [](ShapeTextures& s) { return s.Coin(64); },
                  {{"centre", 32, 32, 255, 255}, {"corner", 0, 0, 0, 0}}},
        ShapeCase{"cloud",
                  [](ShapeTextures& s) { return s.Cloud(200, 100); },
                  {{"body", 100, 60, 255, 255}, {"flatBase", 100, 98, 0, 254}, {"besidePuffs", 2, 2, 0, 0}}},
        ShapeCase{"bubble",
                  [](ShapeTextures& s) { return s.Bubble(64); },
                  {{"rim", 32, 2, 150, 255}, {"faintBody", 40, 40, 20, 60}, {"corner", 0, 0, 0, 0}}},
        ShapeCase{"streak",
                  [](ShapeTextures& s) { return s.Streak(100, 10); },
                  {{"head", 5, 5, 200, 255}, {"middle", 50, 5, 40, 90}, {"tail", 97, 5, 0, 2}}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(ShapeTextures, SharesEachShapeAndColoursOnlyTheCoin) {
    ShapeTextures shapes;
    // Compares pointers, not pixels: equal arguments must give the very same texture.
    EXPECT_EQ(shapes.Disc(32), shapes.Disc(32));
    EXPECT_NE(shapes.Disc(32), shapes.Disc(33));
    const auto& disc = shapes.Disc(32)->Pixels();
    size_t centre = (16 * 32 + 16) * 4;
    EXPECT_EQ(disc[centre], 255);
    EXPECT_EQ(disc[centre + 1], 255);
    const auto& coin = shapes.Coin(64)->Pixels();
    size_t c = (32 * 64 + 32) * 4;
    EXPECT_GT(coin[c], coin[c + 2]) << "gold: more red than blue";
}

TEST(ShapeTextures, TintedCopiesMultiplyEveryChannelAndAreShared) {
    ShapeTextures shapes;
    TexturePtr disc = shapes.Disc(16);
    TexturePtr orange = shapes.Tinted(disc, {1, 0.5f, 0, 0.5f});
    EXPECT_EQ(shapes.Tinted(disc, {1, 0.5f, 0, 0.5f}), orange);
    EXPECT_NE(shapes.Tinted(disc, {1, 0.5f, 0, 1}), orange);
    const size_t centre = (8 * 16 + 8) * 4;
    EXPECT_EQ(orange->Pixels()[centre], 255);
    // Half of 255 is 127.5, which is expected to round up to 128. Alpha is scaled in the same way.
    EXPECT_EQ(orange->Pixels()[centre + 1], 128);
    EXPECT_EQ(orange->Pixels()[centre + 2], 0);
    EXPECT_EQ(orange->Pixels()[centre + 3], 128);
    EXPECT_EQ(orange->Pixels()[3], 0) << "what was clear stays clear";
    EXPECT_EQ(disc->Pixels()[centre + 1], 255) << "the white shape is left as it was";
}

TEST(ShapeTextures, RoundedPanelIsANineSliceWhoseCornersHoldTheRadius) {
    ShapeTextures shapes;
    Sprite panel = shapes.RoundedPanel(12);
    ASSERT_NE(panel.texture, nullptr);
    EXPECT_TRUE(panel.HasBorder());
    // The border is the radius plus one pixel, 12 + 1 = 13. Two borders and a middle of two pixels
    // give the width of 28, so pixel (14, 14) lies in the stretchable middle.
    EXPECT_EQ(panel.borderLeft, 13);
    EXPECT_EQ(panel.texture->Width(), 2 * 13 + 2);
    EXPECT_EQ(AlphaAt(*panel.texture, 14, 14), 255);
    EXPECT_EQ(AlphaAt(*panel.texture, 0, 0), 0);
}

TEST(Sdf, SignedDistancesOfBasicShapes) {
    // Distances are positive outside and negative inside: the point is 5 from the origin, less the
    // radius of 2.
    EXPECT_FLOAT_EQ(Sdf::Circle({3, 4}, 2), 3);
    EXPECT_FLOAT_EQ(Sdf::RoundedBox({0, 0}, {10, 5}, 0), -5);
    // The second argument holds half sizes, so the right edge is at x = 10 and the point 3 beyond
    // it. Rounding the corners doesn't move the middle of an edge.
    EXPECT_FLOAT_EQ(Sdf::RoundedBox({13, 0}, {10, 5}, 2), 3);
    const Vector2 square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    EXPECT_FLOAT_EQ(Sdf::Polygon({0, 0}, square), -1);
    EXPECT_FLOAT_EQ(Sdf::Polygon({3, 0}, square), 2);
    // Coverage turns a distance into opacity: full one unit inside, half on the outline, none one
    // unit outside.
    EXPECT_FLOAT_EQ(Sdf::Coverage(-1), 1);
    EXPECT_FLOAT_EQ(Sdf::Coverage(0), 0.5f);
    EXPECT_FLOAT_EQ(Sdf::Coverage(1), 0);
}
