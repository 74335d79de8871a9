/*
 * Checks the label that draws a level's letters in a small circle, by reading the quads back from
 * its mesh. AddText makes either the preview or a plain label with identical settings, and Glyphs
 * turns the mesh into one centre and size per letter. The plain label serves as the reference: the
 * preview may move the quads but must keep their size, texture coordinates and colour. Changes to
 * text or radius are followed by a step before the mesh is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/Manager/LevelLetterPreview.h"

namespace {

using engine::Vector2;

// The glyph quads of a level tile's letter preview, read back from the mesh it builds.
class LevelLetterPreviewTest : public testing::Test {
  protected:
    struct Glyph {
        Vector2 centre;
        Vector2 size;
    };

    // A template, so that both label types get the same font, size and alignment and their meshes
    // can be compared.
    template <class T>
    T& AddText(const std::string& text) {
        engine::GameObject& object = h.GetScene().CreateObject("Preview", &canvas);
        object.Transform().SetSizeDelta({240, 240});
        auto& label = object.AddComponent<T>();
        label.SetFontSize(48);
        label.SetFontStyle(engine::Text::FontStyle::Bold);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetText(text);
        return label;
    }

    static std::vector<Glyph> Glyphs(engine::Graphic& graphic) {
        // Reads would otherwise see the mesh from before the latest change.
        graphic.RebuildIfDirty();
        std::vector<engine::UIVertex> stream;
        graphic.Mesh().GetUIVertexStream(stream);
        std::vector<Glyph> glyphs;
        // A quad is six vertices, two triangles, and entries k and k + 2 are opposite corners. An
        // empty mesh gives an empty list.
        for (size_t k = 0; k + 6 <= stream.size(); k += 6) {
            // Top-left and bottom-right corners of the quad.
            const Vector2 tl = stream[k].position.XY();
            const Vector2 br = stream[k + 2].position.XY();
            // Y points up, so the height is top minus bottom.
            glyphs.push_back({(tl + br) * 0.5f, {br.x - tl.x, tl.y - br.y}});
        }
        return glyphs;
    }

    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    engine::Harness h;
    // Declared after h because its initialiser uses h; members are initialised in declaration
    // order.
    engine::GameObject& canvas = h.CreateCanvas();
};

TEST_F(LevelLetterPreviewTest, LettersStandOnTheCircleLikeTheWheelsAndKeepTheirSize) {
    auto& preview = AddText<Ferlo::LevelLetterPreview>("ABCD");
    preview.SetRadius(50);
    auto& plain = AddText<engine::Text>("ABCD");
    h.Step();
    const std::vector<Glyph> moved = Glyphs(preview);
    const std::vector<Glyph> laidOut = Glyphs(plain);
    ASSERT_EQ(moved.size(), 4u);
    ASSERT_EQ(laidOut.size(), 4u);
    // The first at the top, the others counter-clockwise at equal angles.
    const Vector2 expected[] = {{0, 50}, {-50, 0}, {0, -50}, {50, 0}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(std::string(1, "ABCD"[i]));
        ExpectNear(moved[i].centre, expected[i]);
        ExpectNear(moved[i].size, laidOut[i].size);
    }
    // The texture coordinates stay the glyphs' own.
    std::vector<engine::UIVertex> a, b;
    preview.Mesh().GetUIVertexStream(a);
    plain.Mesh().GetUIVertexStream(b);
    ASSERT_EQ(a.size(), b.size());
    // Compares vertex by vertex, so the preview must also keep the order of the quads.
    for (size_t v = 0; v < a.size(); ++v) {
        EXPECT_EQ(a[v].uv.x, b[v].uv.x);
        EXPECT_EQ(a[v].uv.y, b[v].uv.y);
        EXPECT_EQ(a[v].color, b[v].color);
    }
}

TEST_F(LevelLetterPreviewTest, OneLetterStandsAtTheTopAndNoLetterDrawsNothing) {
    auto& one = AddText<Ferlo::LevelLetterPreview>("W");
    one.SetRadius(30);
    auto& none = AddText<Ferlo::LevelLetterPreview>("");
    h.Step();
    const std::vector<Glyph> glyphs = Glyphs(one);
    ASSERT_EQ(glyphs.size(), 1u);
    ExpectNear(glyphs[0].centre, {0, 30});
    EXPECT_TRUE(Glyphs(none).empty());
    // Empty text must leave no vertices at all, not just no complete quad.
    EXPECT_EQ(none.Mesh().CurrentVertCount(), 0);
}

TEST_F(LevelLetterPreviewTest, ANewRadiusOrTextRebuildsTheCircle) {
    auto& preview = AddText<Ferlo::LevelLetterPreview>("ABC");
    preview.SetRadius(40);
    h.Step();
    ExpectNear(Glyphs(preview)[0].centre, {0, 40});
    preview.SetRadius(60);
    h.Step();
    ExpectNear(Glyphs(preview)[0].centre, {0, 60});
    // Going from three letters to six halves the angle between them, so letter 1 moves from 120 to
    // 60 degrees from the top.
    preview.SetText("ABCDEF");
    h.Step();
    const std::vector<Glyph> glyphs = Glyphs(preview);
    ASSERT_EQ(glyphs.size(), 6u);
    // Letter 1 of six, 60 degrees on from the top.
    ExpectNear(glyphs[1].centre, {-60 * 0.8660254f, 60 * 0.5f});
}

}  // namespace
