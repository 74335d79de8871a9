/*
 * Loads real fonts through FontLibrary and checks three things: lookup and error reporting, glyphs
 * rasterised into an atlas on demand, and metrics that scale with the size. The atlas test relies
 * on order, measuring one glyph first, then forcing the atlas to grow and measuring that glyph
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"

using namespace engine;

namespace {

// Counts the pixels of the glyph's block with an alpha above 128. Pixels are four bytes each, row
// by row, with alpha at offset 3, so the atlas width is needed to find a row.
int InkIn(const Texture& t, const AtlasGlyph& g) {
    int ink = 0;
    for (int y = g.y; y < g.y + g.height; ++y) {
        for (int x = g.x; x < g.x + g.width; ++x) {
            ink += t.Pixels()[(size_t(y) * size_t(t.Width()) + size_t(x)) * 4 + 3] > 128 ? 1 : 0;
        }
    }
    return ink;
}

}  // namespace

TEST(FontLibrary, LoadsTheBuiltInFontsOnceAndReportsMissingOnes) {
    FontLibrary fonts;
    FontPtr sans = fonts.Default();
    ASSERT_NE(sans, nullptr);
    EXPECT_TRUE(sans->HasBold());
    EXPECT_EQ(fonts.Get("DejaVuSans"), sans);
    EXPECT_NE(fonts.Get("FontAwesome"), nullptr);
    EXPECT_NE(fonts.Get("DejaVuSans-Bold"), nullptr);

    LogCapture capture;
    // The errors are expected, so they are kept off the test output. The capture still receives
    // them, and the echo is turned back on before they are checked.
    Log::SetEchoToStderr(false);
    EXPECT_EQ(fonts.Get("NoSuchFont"), nullptr);
    fonts.SetFontDirectory("/nonexistent");
    EXPECT_EQ(fonts.Load("Broken", "/nonexistent/x.ttf"), nullptr);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NoSuchFont"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/nonexistent/x.ttf"));
}

TEST(FontAtlas, RasterisesOnDemandAtSharedSizesAndGrowsKeepingGlyphs) {
    FontLibrary fonts;
    FontPtr font = fonts.Default();
    ASSERT_NE(font, nullptr);
    const FontFace& face = font->Face(false);
    int a = face.GlyphIndex(U'A');
    ASSERT_NE(a, 0);
    EXPECT_EQ(face.GlyphIndex(U'\uF013'), 0) << "DejaVu has no icon glyphs";

    // Kept as a reference and used again after the atlas has grown, so glyph records must keep
    // their address. The comparisons below use addresses to tell a shared raster from a new one.
    const AtlasGlyph& g = font->Glyph(false, a, 30);
    EXPECT_EQ(g.rasterSize, 32) << "the next shared size up";
    EXPECT_EQ(&font->Glyph(false, a, 31), &g) << "similar sizes share the raster";
    EXPECT_NE(&font->Glyph(true, a, 30), &g) << "bold is a separate glyph";
    const Texture& atlas = *font->Atlas().GetTexture();
    int ink = InkIn(atlas, g);
    EXPECT_GT(ink, 50);
    EXPECT_TRUE(font->Glyph(false, face.GlyphIndex(U' '), 30).width == 0) << "spaces take no room";

    // Fill past the first page: big glyphs of many letters.
    uint64_t generation = font->Atlas().Generation();
    int height = atlas.Height();
    // 58 characters at a large size, enough to outgrow the first page.
    for (char32_t c = U'A'; c <= U'z'; ++c) {
        font->Glyph(false, face.GlyphIndex(c), 200);
    }
    EXPECT_GT(font->Atlas().Generation(), generation);
    EXPECT_GT(atlas.Height(), height);
    EXPECT_EQ(InkIn(atlas, g), ink) << "glyphs placed earlier keep their pixels";
    EXPECT_EQ(fonts.AtlasGeneration(), font->Atlas().Generation());
}

TEST(FontFace, MetricsScaleLinearly) {
    FontLibrary fonts;
    const FontFace& face = fonts.Default()->Face(false);
    EXPECT_NEAR(face.Ascent(100), 92.8f, 0.2f);
    // Negative because it is measured from the baseline, with up as positive.
    EXPECT_NEAR(face.Descent(100), -23.6f, 0.2f);
    EXPECT_FLOAT_EQ(face.LineHeight(80), 2 * face.LineHeight(40));
    int w = face.GlyphIndex(U'W');
    EXPECT_FLOAT_EQ(face.Advance(w, 50) * 2, face.Advance(w, 100));
}
