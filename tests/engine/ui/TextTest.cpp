/*
 * Checks the text component's measured sizes, the glyph quads it generates and what it reports to
 * layout. Most tests make a label, change its settings and then either read its preferred size or
 * pull its mesh as a triangle stream, six vertices to a glyph. That stream is reduced to one box
 * per glyph, so alignment, wrapping and indents can be checked by comparing edges. No test here
 * runs a frame; the mesh is rebuilt on request instead. Tolerances allow for the space between a
 * glyph's drawn edges and its place on the line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class TextFixture : public testing::Test {
  protected:
    UiTestScene ui;
    // Each call adds a new object centred on the canvas, so a test can hold several labels at once
    // and they overlap harmlessly. The scene owns them, and the reference is for use within the
    // test.
    Text& Label(const std::string& content, int size = 40, Vector2 rect = {600, 200}) {
        auto& t = ui.Object("label", {0, 0}, rect).AddComponent<Text>();
        t.SetFontSize(size);
        t.SetText(content);
        return t;
    }
    // Builds the mesh now and returns it as a triangle stream.
    std::vector<UIVertex> Stream(Text& t) {
        // Must come before the mesh is read, or the stream would still show the state before the
        // latest setter calls.
        t.RebuildIfDirty();
        std::vector<UIVertex> s;
        t.Mesh().GetUIVertexStream(s);
        return s;
    }
};

struct GlyphBox {
    float left, right, bottom, top;
    Vector2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// Relies on the vertex order top left, top right, bottom right, which
// OneQuadPerGlyphInTriangleStreamOrder checks: vertex 0 gives left and top, vertex 1 right, vertex
// 2 bottom. Boxes come out in glyph order, and characters without a quad, such as spaces, have no
// box, so indexes count drawn glyphs only.
std::vector<GlyphBox> Boxes(const std::vector<UIVertex>& s) {
    std::vector<GlyphBox> out;
    // Adding to the index rather than subtracting from the unsigned size keeps an empty stream
    // from wrapping round to a huge bound.
    for (size_t i = 0; i + 5 < s.size(); i += 6) {
        out.push_back({s[i].position.x, s[i + 1].position.x, s[i + 2].position.y, s[i].position.y});
    }
    return out;
}

// Puts glyph k's centre on a circle, the first at the top, as a subclass of Text may.
struct CircleText : Text {
    float radius = 50;
    // The base class lays the text out first; only the positions are then replaced, so each vertex
    // keeps its colour and texture coordinates.
    void OnPopulateMesh(VertexHelper& vh) override {
        Text::OnPopulateMesh(vh);
        std::vector<UIVertex> s;
        vh.GetUIVertexStream(s);
        size_t glyphs = s.size() / 6;
        for (size_t k = 0; k < glyphs; ++k) {
            float theta = float(k) * 2 * Pi / float(glyphs);
            // The minus sign makes the glyphs run anticlockwise. With four glyphs, glyph 1 has an
            // angle of a quarter turn and lands at (-50, 0).
            Vector2 c{-radius * std::sin(theta), radius * std::cos(theta)};
            float hw = std::fabs(s[6 * k].position.x - s[6 * k + 1].position.x) / 2;
            float hh = std::fabs(s[6 * k].position.y - s[6 * k + 2].position.y) / 2;
            // Corners follow the stream's own order, so every vertex keeps the texture corner it
            // had and the glyph isn't mirrored or torn.
            const Vector2 corners[6] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {hw, -hh}, {-hw, -hh}, {-hw, hh}};
            for (int v = 0; v < 6; ++v) {
                s[6 * k + size_t(v)].position = c + corners[v];
            }
        }
        // Without clearing, the moved glyphs would be added to the ones still in their old places.
        vh.Clear();
        vh.AddUIVertexTriangleStream(s);
    }
};

}  // namespace

TEST_F(TextFixture, PreferredSizeUsesRealMetricsAndGrowsWithTheFontSize) {
    float lastWidth = 0;
    float lastHeight = 0;
    // Sizes must rise, because each label is compared with the one before it. At 40 the height
    // should be near 46.6 and the width near 216.
    for (int size : {20, 40, 60, 80}) {
        auto& t = Label("Hello world", size);
        t.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        EXPECT_GT(t.PreferredWidth(), lastWidth) << size;
        EXPECT_GT(t.PreferredHeight(), lastHeight) << size;
        // DejaVu Sans: a line is 1.164 em; "Hello world" is about 5.4 em wide.
        EXPECT_NEAR(t.PreferredHeight(), 1.164f * float(size), 0.02f * float(size));
        EXPECT_NEAR(t.PreferredWidth(), 5.4f * float(size), 0.3f * float(size));
        lastWidth = t.PreferredWidth();
        lastHeight = t.PreferredHeight();
    }
}

TEST_F(TextFixture, WrappingAtTheRectangleWidthMakesItTaller) {
    auto& t = Label("the quick brown fox jumps over the lazy dog", 40, {300, 100});
    float oneLine = 1.164f * 40;
    EXPECT_GT(t.PreferredWidth(), 300) << "preferred width is the unwrapped line";
    // Rounding finds the number of lines without fixing where they break; the check on whole lines
    // then confirms that the height is a multiple of the line height.
    float lines = std::round(t.PreferredHeight() / oneLine);
    EXPECT_GE(lines, 3) << "about a thousand units of text in lines of 300";
    EXPECT_NEAR(t.PreferredHeight(), lines * oneLine, 0.5f) << "whole lines";
    t.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_NEAR(t.PreferredHeight(), oneLine, 0.5f);
    t.SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    t.Transform().SetSizeDelta({2000, 100});
    EXPECT_NEAR(t.PreferredHeight(), oneLine, 0.5f) << "a wider rectangle needs no wrap";
}

TEST_F(TextFixture, LineBreaksAndSpacing) {
    auto& t = Label("a\r\nb", 40);
    float line = t.PreferredHeight() / 2;
    EXPECT_NEAR(line, 1.164f * 40, 0.8f) << "CR LF is one break";
    t.SetText("a\n\nb");
    // The empty line between the two breaks counts in full, hence three lines.
    EXPECT_NEAR(t.PreferredHeight(), 3 * line, 0.01f);
    t.SetLineSpacing(1.5f);
    // Spacing scales every line, the last included: 3 lines times 1.5 gives 4.5.
    EXPECT_NEAR(t.PreferredHeight(), 4.5f * line, 0.01f);
    t.SetText("");
    EXPECT_EQ(t.PreferredHeight(), 0);
    EXPECT_EQ(t.PreferredWidth(), 0);
}

TEST_F(TextFixture, OneQuadPerGlyphInTriangleStreamOrder) {
    auto& t = Label("A B", 40);
    auto s = Stream(t);
    ASSERT_EQ(s.size(), 12u) << "two glyphs; the space has no quad";
    // The mesh itself also holds six vertices a glyph, not four shared corners.
    EXPECT_EQ(t.Mesh().CurrentVertCount(), 12);
    for (size_t g = 0; g < 2; ++g) {
        const UIVertex* v = &s[6 * g];
        // TL, TR, BR, BR, BL, TL
        EXPECT_EQ(v[0].position, v[5].position);
        EXPECT_EQ(v[2].position, v[3].position);
        EXPECT_EQ(v[0].position.x, v[4].position.x);
        EXPECT_EQ(v[1].position.x, v[2].position.x);
        EXPECT_EQ(v[0].position.y, v[1].position.y);
        EXPECT_EQ(v[2].position.y, v[4].position.y);
        EXPECT_LT(v[0].position.x, v[1].position.x);
        EXPECT_GT(v[0].position.y, v[2].position.y);
        EXPECT_LT(v[0].uv.x, v[1].uv.x);
        EXPECT_LT(v[0].uv.y, v[2].uv.y) << "texture v runs down";
    }
    EXPECT_GT(s[6].position.x, s[1].position.x) << "B is right of A";
}

TEST_F(TextFixture, AlignmentPlacesTheBlockInTheRectangle) {
    auto& t = Label("HH", 40, {600, 200});
    t.SetAlignment(TextAnchor::MiddleCenter);
    auto b = Boxes(Stream(t));
    ASSERT_EQ(b.size(), 2u);
    // The outer edges of the two letters are averaged, so the check is on the block, not on one
    // glyph.
    EXPECT_NEAR((b[0].left + b[1].right) / 2, 0, 3);
    EXPECT_NEAR((b[0].bottom + b[0].top) / 2, 0, 12);

    t.SetAlignment(TextAnchor::UpperLeft);
    b = Boxes(Stream(t));
    EXPECT_NEAR(b[0].left, -300, 6);
    // The ascent of 0.928 em less the cap height of 0.729 em leaves 0.199 em, or about 8 units at
    // size 40, so the letter's top is expected near 92.
    EXPECT_NEAR(b[0].top, 100 - (0.928f - 0.729f) * 40, 4) << "cap height below the ascent line";

    t.SetAlignment(TextAnchor::LowerRight);
    b = Boxes(Stream(t));
    EXPECT_NEAR(b[1].right, 300, 6);
    // A capital H stands on the baseline, so its bottom edge shows where that lies: 9.44 units up
    // from -100, near -90.6.
    EXPECT_NEAR(b[1].bottom, -100 + 0.236f * 40, 4) << "the baseline sits a descent above the bottom";
}

TEST_F(TextFixture, RichTextColoursSizesAndBold) {
    auto& t = Label("<color=#FF0000>R</color>G<size=80>A</size>A", 40);
    t.SetColor(Color(0, 0, 1, 0.5f));
    auto s = Stream(t);
    ASSERT_EQ(s.size(), 24u);
    // The tag's colour is opaque, so the alpha of 128 can only come from the label's 0.5.
    EXPECT_EQ(s[0].color, (Color32{255, 0, 0, 128})) << "tag colour, graphic alpha";
    EXPECT_EQ(s[6].color, (Color32{0, 0, 255, 128}));
    auto b = Boxes(s);
    EXPECT_NEAR((b[2].top - b[2].bottom) / (b[3].top - b[3].bottom), 2, 0.1f);

    auto& plain = Label("WWW", 40);
    auto& bold = Label("<b>WWW</b>", 40);
    plain.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    bold.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_GT(bold.PreferredWidth(), plain.PreferredWidth());
    t.SetSupportRichText(false);
    // The markup has 43 characters and no spaces, so each one draws a quad once tags are no longer
    // read.
    EXPECT_EQ(Stream(t).size(), 6u * 43) << "markup shown as it is";
}

TEST_F(TextFixture, ColourChangeKeepsTheLayoutAndResizeLaysOutAgain) {
    auto& t = Label("alpha beta", 40, {600, 200});
    auto before = Stream(t);
    t.SetColor(Color(1, 0, 0, 0.5f));
    auto recoloured = Stream(t);
    ASSERT_EQ(recoloured.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(recoloured[i].position, before[i].position);
        EXPECT_EQ(recoloured[i].color, (Color32{255, 0, 0, 128}));
    }
    t.Transform().SetSizeDelta({150, 200});
    auto wrapped = Boxes(Stream(t));
    ASSERT_EQ(wrapped.size(), 9u);
    // Spaces have no box, so index 5 is the first letter of the second word.
    EXPECT_LT(wrapped[5].top, wrapped[0].bottom) << "beta moved to a second line";
}

TEST_F(TextFixture, ChangesThatMoveTheSizeReportToLayout) {
    auto& t = Label("one", 40);
    auto& queue = ui.scene.Service<LayoutQueue>();
    // Making the label may already have marked it; emptying the queue first means that later marks
    // come from the calls under test.
    queue.Take();
    t.SetText("one");
    EXPECT_TRUE(queue.Empty()) << "no change, no report";
    t.SetText("two");
    auto marked = queue.Take();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].Get(), &t.Transform());
    t.SetAlignment(TextAnchor::LowerLeft);
    EXPECT_TRUE(queue.Empty()) << "alignment does not change the preferred size";
    t.SetFontSize(41);
    EXPECT_FALSE(queue.Empty());
}

TEST_F(TextFixture, BestFitShrinksToTheRectangleAndTruncateDropsLines) {
    std::string longText = "many words that will not fit into a small box at forty";
    auto& t = Label(longText, 40, {200, 60});
    t.SetResizeTextSizes(8, 40);
    auto before = Boxes(Stream(t));
    t.SetResizeTextForBestFit(true);
    auto after = Boxes(Stream(t));
    // Shrinking must keep every glyph, unlike truncation below.
    ASSERT_EQ(after.size(), before.size());
    float top = -1e9f, bottom = 1e9f;
    for (const auto& g : after) {
        top = std::max(top, g.top);
        bottom = std::min(bottom, g.bottom);
    }
    EXPECT_LE(top - bottom, 60) << "fits the box";
    EXPECT_LT(after[0].top - after[0].bottom, before[0].top - before[0].bottom);

    auto& cut = Label("one\ntwo\nthree", 40, {600, 70});
    cut.SetVerticalOverflow(Text::VerticalWrapMode::Truncate);
    // One line takes about 46.6 of the 70 units and two would need 93, so just the three letters
    // of the first line are left.
    EXPECT_EQ(Stream(cut).size(), 6u * 3) << "only the first line fits";
}

TEST_F(TextFixture, SubclassCanMoveWholeGlyphs) {
    auto& t = ui.Object("preview", {0, 0}, {300, 300}).AddComponent<CircleText>();
    t.SetText("ABCD");
    auto b = Boxes(Stream(t));
    ASSERT_EQ(b.size(), 4u);
    const Vector2 expected[4] = {{0, 50}, {-50, 0}, {0, -50}, {50, 0}};
    for (size_t k = 0; k < 4; ++k) {
        // The small tolerance is needed because sine and cosine of a float angle don't give an
        // exact zero.
        EXPECT_NEAR(b[k].Center().x, expected[k].x, 1e-3f) << k;
        EXPECT_NEAR(b[k].Center().y, expected[k].y, 1e-3f) << k;
    }
}

TEST_F(TextFixture, IconFontDrawsPrivateUseGlyphs) {
    // Three bytes of UTF-8 make one character, so a single quad is expected.
    auto& t = Label("\xef\x80\x93", 60);  // U+F013, a gear
    t.SetFont(ui.scene.Service<FontLibrary>().Get("FontAwesome"));
    ASSERT_NE(t.GetFont(), nullptr);
    EXPECT_EQ(Stream(t).size(), 6u);
    t.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_GT(t.PreferredWidth(), 30);
}

// A paragraph's wrapped lines start the hanging indent in; a line after a break starts flush again.
TEST_F(TextFixture, WrappedLinesOfAParagraphHangByTheIndent) {
    auto& t = Label("mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm\nmmmm", 40, {400, 600});
    t.SetAlignment(TextAnchor::UpperLeft);
    t.SetHangingIndent(80);
    const std::vector<GlyphBox> boxes = Boxes(Stream(t));
    // The first glyph of every line, top to bottom.
    std::vector<float> starts;
    float lastTop = 1e9f;
    for (const GlyphBox& b : boxes) {
        // Letters of one line have tops at about the same height, while the next line is some 46
        // units lower, so a drop of more than 20 means a new line. The high starting value makes
        // the first glyph open the first line.
        if (b.top < lastTop - 20) {
            starts.push_back(b.left);
            lastTop = b.top;
        }
    }
    ASSERT_GE(starts.size(), 4u) << "the paragraph wraps at least twice, then the line after the break";
    // Leaves out the first line and the last, which are the two that start flush.
    for (size_t line = 1; line + 1 < starts.size(); ++line) {
        EXPECT_NEAR(starts[line] - starts[0], 80, 6) << "wrapped line " << line;
    }
    EXPECT_NEAR(starts.back(), starts[0], 6) << "after the break";
    for (const GlyphBox& b : boxes) {
        // Catches an indent that shifts wrapped lines without also narrowing the width they are
        // broken to.
        EXPECT_LE(b.right, t.Transform().GetRect().XMax() + 8) << "no line runs past the rectangle";
    }
}
