/*
 * Builds small UI scenes with UiTestScene, runs frames and checks the draw data left in ui.draw:
 * where vertices land, their colours and texture coordinates, and how index ranges are grouped
 * into commands. The usual path is to set up objects, call ui.Frame() and then read ui.draw, so a
 * change to an object needs another Frame() before it is checked. Assertions address vertices by
 * number, which rests on draw order: a parent before its children, earlier siblings before later
 * ones, and four vertices with six indices for a plain box. Adding or reordering objects in a test
 * therefore shifts those numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "UiTestScene.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The window-pixel bounds of a graphic's vertices in the frame's draw data.
struct Bounds {
    // Starts inside out, so the first vertex replaces all four limits. A range without indices
    // leaves it that way.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

// Walks the index list rather than the vertex list, so firstIndex and count are in indices, as in
// a DrawCommand. A vertex shared by two triangles is visited twice, which does not change a
// minimum or maximum.
Bounds BoundsOf(const DrawData& d, int firstIndex, int count) {
    Bounds b;
    for (int i = firstIndex; i < firstIndex + count; ++i) {
        const DrawVertex& v = d.vertices[size_t(d.indices[size_t(i)])];
        b.x0 = std::min(b.x0, v.x);
        b.y0 = std::min(b.y0, v.y);
        b.x1 = std::max(b.x1, v.x);
        b.y1 = std::max(b.y1, v.y);
    }
    return b;
}

// A triangle whose vertices carry their own colours, to check that only the group alpha is applied on top.
struct Triangle : MeshGraphic {
    Color32 vertexColor{200, 100, 50, 255};
    // Passes vertexColor straight through and leaves the graphic's own colour out, so any
    // difference in the drawn colour comes from the groups above. It adds three vertices, not the
    // four of a box, which the vertex counts below depend on.
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.AddVert({0, 0}, vertexColor, {});
        vh.AddVert({10, 0}, vertexColor, {});
        vh.AddVert({0, 10}, vertexColor, {});
        vh.AddTriangle(0, 1, 2);
    }
};

}  // namespace

TEST(CanvasRenderer, WritesWindowPixelsWithOriginTopLeft) {
    UiTestScene ui(540, 960);  // scale 0.5
    auto& box = ui.Box("box", {0, 0}, {200, 100});
    // With anchors and pivot both at the top left, position (0, 0) puts the box's top left corner
    // on the window's. Its 200 x 100 reference units become 100 x 50 pixels at scale 0.5, and y
    // grows downwards in the draw data.
    box.Transform().SetAnchors({0, 1}, {0, 1});  // top-left corner of the canvas
    box.Transform().SetPivot({0, 1});
    ui.Frame();
    ASSERT_EQ(ui.draw.commands.size(), 1u);
    Bounds b = BoundsOf(ui.draw, 0, ui.draw.commands[0].indexCount);
    EXPECT_FLOAT_EQ(b.x0, 0);
    EXPECT_FLOAT_EQ(b.y0, 0);
    EXPECT_FLOAT_EQ(b.x1, 100);
    EXPECT_FLOAT_EQ(b.y1, 50);
    EXPECT_EQ(ui.draw.displayWidth, 540);
    EXPECT_EQ(ui.draw.displayHeight, 960);
}

TEST(CanvasRenderer, VertexColourIsGraphicColourTimesGroupAlpha) {
    UiTestScene ui;
    auto& outer = ui.Object("outer", {0, 0}, {500, 500});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = ui.Object("inner", {0, 0}, {400, 400}, &outer);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& image = inner.AddComponent<Image>();
    image.SetColor(Color(1, 0, 0, 0.8f));
    // The triangle is a child of outer, not of inner, so one factor of 0.5 applies to it: 255 x
    // 0.5 = 127.5, rounded to 128. Created after inner, it is drawn second and its vertices start
    // at 4.
    auto& tri = ui.Object("tri", {0, 0}, {10, 10}, &outer).AddComponent<Triangle>();
    ui.Frame();

    // Four for the image and three for the triangle. The fixed indices 0 and 4 below are valid
    // only with this count, hence the ASSERT.
    ASSERT_EQ(ui.draw.vertices.size(), 7u);
    const DrawVertex& v = ui.draw.vertices[0];
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
    EXPECT_EQ(v.a, 51) << "0.8 x 0.5 x 0.5 of 255";
    const DrawVertex& t = ui.draw.vertices[4];
    EXPECT_EQ(t.r, 200);
    EXPECT_EQ(t.g, 100);
    EXPECT_EQ(t.a, 128) << "the mesh's own colour, times the outer group only";

    // A group that ignores its parents starts afresh.
    inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    ui.Frame();
    // Inner's own 0.5 still counts and only outer's is dropped: 0.8 x 0.5 x 255 = 102.
    EXPECT_EQ(ui.draw.vertices[0].a, 102);
    (void)tri;
}

TEST(CanvasRenderer, SkipsInactiveObjectsDisabledGraphicsAndTransparentGroups) {
    UiTestScene ui;
    auto& a = ui.Box("a", {0, 0}, {10, 10});
    auto& b = ui.Box("b", {20, 0}, {10, 10});
    auto& c = ui.Box("c", {40, 0}, {10, 10});
    auto& hiddenParent = ui.Object("hidden", {0, 0}, {10, 10});
    ui.Box("d", {0, 0}, {10, 10}, &hiddenParent);
    ui.Frame();
    // Four boxes of six indices each. The "hidden" object has no graphic and adds nothing itself.
    EXPECT_EQ(ui.draw.indices.size(), 24u);

    // Three different ways of not being drawn: an inactive object, a disabled graphic on an active
    // object, and a group of alpha 0 on the parent, which takes d with it.
    a.GetGameObject().SetActive(false);
    b.SetEnabled(false);
    hiddenParent.AddComponent<CanvasGroup>().SetAlpha(0);
    ui.Frame();
    EXPECT_EQ(ui.draw.indices.size(), 6u) << "only c is left";
    (void)c;
}

TEST(CanvasRenderer, BatchesConsecutiveMeshesOfOneTextureAndClip) {
    UiTestScene ui;
    // Textures of their own (not on the atlas page), so that they do not batch.
    auto disc = std::make_shared<Texture>(4, 4, "disc");
    auto ring = std::make_shared<Texture>(4, 4, "ring");
    ui.Box("a", {0, 0}, {10, 10}).SetTexture(disc);
    ui.Box("b", {0, 0}, {10, 10}).SetTexture(disc);
    ui.Box("c", {0, 0}, {10, 10}).SetTexture(ring);
    auto& masked = ui.Object("viewport", {0, 0}, {100, 100});
    masked.AddComponent<RectMask>();
    // Placed between c and e on purpose. All three use ring, but the clip differs, and e may not
    // join c's command because d has to be drawn between them.
    ui.Box("d", {0, 0}, {10, 10}, &masked).SetTexture(ring);
    ui.Box("e", {0, 0}, {10, 10}).SetTexture(ring);
    ui.Frame();

    const auto& cmds = ui.draw.commands;
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].texture, disc.get());
    EXPECT_EQ(cmds[0].indexCount, 12) << "a and b in one command";
    EXPECT_EQ(cmds[1].texture, ring.get());
    EXPECT_FALSE(cmds[1].clip.enabled);
    EXPECT_TRUE(cmds[2].clip.enabled) << "same texture, but clipped";
    EXPECT_FALSE(cmds[3].clip.enabled);
    for (size_t i = 1; i < cmds.size(); ++i) {
        // The commands cover the index list without gaps or overlaps, each starting where the one
        // before it ended.
        EXPECT_EQ(cmds[i].firstIndex, cmds[i - 1].firstIndex + cmds[i - 1].indexCount);
    }
}

TEST(CanvasRenderer, RectMaskClipsNestedChildrenToTheIntersection) {
    UiTestScene ui(540, 960);  // scale 0.5: the canvas centre is window (270, 480)
    auto& outer = ui.Object("outer", {0, 0}, {400, 400});
    outer.AddComponent<RectMask>();
    auto& inner = ui.Object("inner", {100, 100}, {400, 400}, &outer);
    inner.AddComponent<RectMask>();
    // Larger than both masks, so the clip rectangle comes from the masks alone and not from the
    // content's size.
    ui.Box("content", {0, 0}, {1000, 1000}, &inner);
    // Added after the children exist, yet drawn before them because a parent's graphic precedes
    // what is below it. That is why front() is this image and back() the content.
    outer.AddComponent<Image>();
    ui.Frame();

    ASSERT_GE(ui.draw.commands.size(), 2u);
    const DrawCommand& own = ui.draw.commands.front();
    EXPECT_FALSE(own.clip.enabled) << "a mask clips what is below it, not its own graphic";
    const DrawCommand& content = ui.draw.commands.back();
    ASSERT_TRUE(content.clip.enabled);
    // Outer spans reference -200..200, inner -100..300: the overlap is -100..200 in x and in y.
    EXPECT_EQ(content.clip, (ClipRect{true, 270 - 50, 480 - 100, 150, 150}));
}

TEST(CanvasRenderer, SortingOrderDecidesWhichCanvasIsOnTop) {
    UiTestScene ui;
    auto& overlay = ui.scene.CreateObject("Overlay");
    // This canvas is created after the scene's own one, so creation order alone would not put it
    // underneath. The sorting order has to do that.
    overlay.AddComponent<Canvas>().SetSortingOrder(-1);
    ui.Box("main", {0, 0}, {10, 10}).SetColor(Color(1, 0, 0));
    auto& under = ui.scene.CreateObject("under", &overlay);
    under.AddComponent<Image>().SetColor(Color(0, 0, 1));
    ui.Frame();
    // Two quads: vertices 0 to 3 belong to the canvas drawn first, 4 to 7 to the one on top.
    ASSERT_EQ(ui.draw.vertices.size(), 8u);
    EXPECT_EQ(ui.draw.vertices[0].b, 255) << "the lower sorting order is drawn first";
    EXPECT_EQ(ui.draw.vertices[4].r, 255);
}

TEST(CanvasRenderer, SteadyFramesReuseTheDrawDataAndMeshes) {
    UiTestScene ui;
    auto& image = ui.Box("image", {0, 0}, {10, 10});
    auto& label = ui.Object("label", {0, 100}, {300, 60}).AddComponent<Text>();
    label.SetText("Steady");
    ui.Frame();
    // The counters are what shows that no work was done, since a rebuild with the same result
    // would leave the same vertices.
    uint64_t rebuilds = ui.Renderer().RebuildCount();
    uint64_t imageMesh = image.MeshVersion();
    uint64_t textMesh = label.MeshVersion();
    // A copy, because ui.draw is the object that later frames write to.
    DrawData first = ui.draw;
    for (int i = 0; i < 5; ++i) {
        ui.Frame();
    }
    EXPECT_EQ(ui.Renderer().RebuildCount(), rebuilds);
    EXPECT_EQ(image.MeshVersion(), imageMesh);
    EXPECT_EQ(label.MeshVersion(), textMesh);
    EXPECT_EQ(ui.draw.vertices.size(), first.vertices.size());
    EXPECT_EQ(ui.draw.commands.size(), first.commands.size());

    // Moving an object rebuilds the draw data but not any mesh; a colour change rebuilds that mesh only.
    image.Transform().SetAnchoredPosition({50, 0});
    ui.Frame();
    // The five idle frames added nothing, so the move accounts for the single extra rebuild.
    EXPECT_EQ(ui.Renderer().RebuildCount(), rebuilds + 1);
    EXPECT_EQ(image.MeshVersion(), imageMesh);
    image.SetColor(Color(0, 1, 0));
    ui.Frame();
    EXPECT_EQ(image.MeshVersion(), imageMesh + 1);
    EXPECT_EQ(label.MeshVersion(), textMesh);
}

TEST(CanvasRenderer, AppendsAfterWhatOtherSystemsDrew) {
    UiTestScene ui;
    ui.Box("a", {0, 0}, {10, 10});
    ui.Frame();
    // Stands for the output of another system: one triangle with its own vertices, indices and
    // command, which the renderer must leave in place.
    DrawData out;
    out.vertices.resize(3);
    out.indices = {0, 1, 2};
    out.commands.push_back({nullptr, {}, 0, 3});
    ui.Renderer().Draw(out);
    ASSERT_EQ(out.commands.size(), 2u);
    // The new command starts after the three indices already present. Its first index, 0 within
    // the box's own mesh, becomes 0 + 3 = 3 because three vertices precede it.
    EXPECT_EQ(out.commands[1].firstIndex, 3);
    EXPECT_EQ(out.indices[3], 3) << "indices shifted past the vertices already there";
}

TEST(CanvasRenderer, TextsBuiltBeforeAnAtlasGrowsAreRebuiltInTheSameFrame) {
    UiTestScene ui;
    auto& first = ui.Object("first", {0, 0}, {400, 100}).AddComponent<Text>();
    first.SetText("a");
    ui.Frame();
    // Held by reference across the growth: the same Texture object is enlarged, so Height() gives
    // the new value later. The old height has to be copied out first.
    const Texture& atlas = *first.MainTexture();
    float heightBefore = float(atlas.Height());
    float vBefore = ui.draw.vertices[2].v;  // bottom right of "a"

    // Drawn after the first text: many large glyphs that do not fit the atlas as it is.
    auto& big = ui.Object("big", {0, -300}, {4000, 400}).AddComponent<Text>();
    big.SetFontSize(250);
    big.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    big.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ui.Frame();
    float heightAfter = float(atlas.Height());
    ASSERT_GT(heightAfter, heightBefore);
    // The glyph stays on the same pixel rows, so v times height is constant. If the height
    // doubled, a v of 0.5 would become 0.25.
    EXPECT_FLOAT_EQ(ui.draw.vertices[2].v, vBefore * heightBefore / heightAfter)
        << "the first text's coordinates follow the resized atlas in this very frame";
}

// Small shapes sit on the page the glyphs use: a panel, its label and the next panel are one command, each
// drawing its own part of the page, and still so after the page has grown.
TEST(CanvasRenderer, ShapesAndTextsDrawFromTheSharedAtlasPage) {
    UiTestScene ui;
    TexturePtr disc = ui.scene.Service<ShapeTextures>().Disc(32);
    disc->OfferToAtlas();
    EXPECT_EQ(disc->Page(), nullptr) << "placed when first drawn";
    ui.Box("panel", {0, 0}, {100, 100}).SetTexture(disc);
    auto& label = ui.Object("label", {0, 0}, {100, 100}).AddComponent<Text>();
    label.SetText("a");
    // Gives the order disc, glyph, disc. With separate textures this would need three commands, so
    // a single command proves that the page is shared.
    ui.Box("next", {0, 200}, {100, 100}).SetTexture(disc);
    ui.Frame();
    ASSERT_NE(disc->Page(), nullptr);
    EXPECT_FALSE(disc->PixelsHeld()) << "the page holds the pixels";
    ASSERT_EQ(ui.draw.commands.size(), 1u);
    const Texture* page = ui.draw.commands[0].texture;
    EXPECT_EQ(page, disc->Page());
    EXPECT_EQ(page, label.MainTexture());

    // The panel's corners map onto the disc's block of the page, in page pixels.
    auto expectOnBlock = [&](const char* when) {
        float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
        for (int i = 0; i < 4; ++i) {
            u0 = std::min(u0, ui.draw.vertices[size_t(i)].u);
            u1 = std::max(u1, ui.draw.vertices[size_t(i)].u);
            v0 = std::min(v0, ui.draw.vertices[size_t(i)].v);
            v1 = std::max(v1, ui.draw.vertices[size_t(i)].v);
        }
        EXPECT_NEAR(u0 * float(page->Width()), float(disc->PageX()), 1e-3) << when;
        EXPECT_NEAR(u1 * float(page->Width()), float(disc->PageX() + 32), 1e-3) << when;
        EXPECT_NEAR(v0 * float(page->Height()), float(disc->PageY()), 1e-3) << when;
        EXPECT_NEAR(v1 * float(page->Height()), float(disc->PageY() + 32), 1e-3) << when;
    };
    expectOnBlock("first frame");

    const int heightBefore = page->Height();
    auto& big = ui.Object("big", {0, -300}, {4000, 400}).AddComponent<Text>();
    big.SetFontSize(250);
    big.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    big.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ui.Frame();
    ASSERT_GT(page->Height(), heightBefore);
    // The page pointer is still the same one. The block has not moved, but v must have been
    // recomputed for the larger height for this to hold.
    expectOnBlock("after the page grew");
}
