/*
 * Checks how textures are packed onto a shared page: what the copied block looks like, which
 * textures are refused, and when shapes drawn by a scene end up there. The first tests call Add on
 * an atlas of their own. The later ones draw boxes and run a frame, after which a texture's Page
 * tells whether it was placed and PageX and PageY say where. Pixel reads compare the page with the
 * source, and since reading can make a shape paint itself, the order of checks matters there.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/TextureAtlas.h"

using namespace engine;

namespace {

std::array<uint8_t, 4> PixelAt(const Texture& t, int x, int y) {
    const size_t i = (size_t(y) * size_t(t.Width()) + size_t(x)) * 4;
    const auto& p = t.Pixels();
    // Returns a copy, so the result stays valid when the texture is repainted or its page grows.
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// A 3 x 2 texture whose pixels all differ: red = 10 * x, green = 10 * y.
Texture Gradient() {
    Texture t(3, 2, "gradient");
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Since each pixel is different, a block that is shifted, flipped or framed from the
            // wrong side can't pass the comparisons.
            t.SetPixel(x, y, uint8_t(10 * x), uint8_t(10 * y), 0, 255);
        }
    }
    return t;
}

}  // namespace

TEST(TextureAtlas, CopiesATextureFramedByItsEdgeAndKeepsItWhenThePageGrows) {
    TextureAtlas atlas("page");
    Texture first = Gradient();
    ASSERT_TRUE(atlas.Add(first));
    ASSERT_EQ(first.Page(), atlas.Page().get());
    // Taken before the page grows and read again afterwards, so the page must grow inside the same
    // Texture object and not be replaced by a new one.
    const Texture& page = *atlas.Page();
    const int x = first.PageX();
    const int y = first.PageY();
    // The bottom right pixel of the 3 x 2 block. The frame is one pixel wide, so columns x - 1 and
    // x + 3 repeat the edges and column x + 4 is clear.
    EXPECT_EQ(PixelAt(page, x + 2, y + 1), PixelAt(first, 2, 1));
    EXPECT_EQ(PixelAt(page, x - 1, y - 1), PixelAt(first, 0, 0)) << "the frame repeats the corner";
    EXPECT_EQ(PixelAt(page, x + 3, y + 1), PixelAt(first, 2, 1)) << "and the edge";
    EXPECT_EQ(PixelAt(page, x + 4, y + 1)[3], 0) << "nothing beyond the frame";

    // Blocks beside and below it never overlap it; growing the page keeps every block where it was.
    const uint64_t generation = atlas.Generation();
    std::vector<Texture> more;
    // Forty blocks of the greatest width, each 30 high, are more than the page has room for at
    // first, which forces it to grow.
    for (int i = 0; i < 40; ++i) {
        more.emplace_back(TextureAtlas::MaxBlockSide, 30, "filler");
        more.back().Fill(0, 0, 255, 255);
        ASSERT_TRUE(atlas.Add(more.back()));
    }
    // The generation is how users of the page can notice that it has changed.
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_EQ(PixelAt(page, x + 2, y + 1), PixelAt(first, 2, 1));
    EXPECT_EQ(PixelAt(page, x + 1, y), PixelAt(first, 1, 0));
    EXPECT_EQ(PixelAt(page, more.back().PageX(), more.back().PageY()),
              (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST(TextureAtlas, KeepsOutWhatItCannotDrawAsItself) {
    struct Case {
        const char* name;
        Texture texture;
    };
    Texture hardEdged(4, 4, "point");
    // Must be set before the texture is copied into the table below, or the copy would have the
    // default filter and be accepted.
    hardEdged.SetFilter(Texture::Filter::Point);
    std::vector<Case> cases;
    cases.push_back({"too wide", Texture(TextureAtlas::MaxBlockSide + 1, 4, "wide")});
    cases.push_back({"too tall", Texture(4, TextureAtlas::MaxBlockSide + 1, "tall")});
    cases.push_back({"drawn with hard pixel edges", hardEdged});
    cases.push_back({"empty", Texture(0, 0, "empty")});
    TextureAtlas atlas("page");
    // The reference isn't const because Add records the page in the texture it is given.
    for (Case& c : cases) {
        EXPECT_FALSE(atlas.Add(c.texture)) << c.name;
        EXPECT_EQ(c.texture.Page(), nullptr) << c.name;
    }
    Texture placed(4, 4, "placed");
    ASSERT_TRUE(atlas.Add(placed));
    const int x = placed.PageX();
    // False doesn't mean that the texture is off the page. Here it is on it already, and the
    // refused call must leave its place alone.
    EXPECT_FALSE(atlas.Add(placed)) << "once is enough";
    EXPECT_EQ(placed.PageX(), x);
}

// The scene's shapes: small ones go onto the page its fonts use when first drawn, and are not kept twice;
// large ones stay apart, painted only when read.
TEST(TextureAtlas, DrawnShapesShareThePageOfTheFonts) {
    UiTestScene ui;
    auto& shapes = ui.scene.Service<ShapeTextures>();
    TexturePtr disc = shapes.Disc(32);
    // Twice the greatest block side, so it can't fit. Its centre, read at the end of the test, is
    // therefore at MaxBlockSide in both directions.
    TexturePtr star = shapes.Star(TextureAtlas::MaxBlockSide * 2);
    TexturePtr unseen = shapes.Ring(32, 4);
    EXPECT_FALSE(disc->PixelsHeld()) << "not painted before it is needed";
    ui.Box("disc", {0, 0}, {32, 32}).SetTexture(disc);
    ui.Box("star", {0, 0}, {32, 32}).SetTexture(star);
    // Placing happens while the frame is drawn. The ring has no box, so nothing offers it to the
    // page.
    ui.Frame();

    ASSERT_NE(disc->Page(), nullptr);
    EXPECT_EQ(disc->Page(), ui.scene.Service<FontLibrary>().SharedAtlas()->Page().get());
    // Has to be checked before the disc's own pixels are read below, as that read makes the shape
    // paint itself again.
    EXPECT_FALSE(disc->PixelsHeld()) << "the page holds the pixels";
    // Pixel (16, 16) is the middle of the 32 wide disc, moved by the position of its block on the
    // page.
    EXPECT_EQ(PixelAt(*disc->Page(), disc->PageX() + 16, disc->PageY() + 16)[3], 255);
    EXPECT_EQ(PixelAt(*disc, 16, 16)[3], 255) << "read back, the shape paints itself again";
    EXPECT_EQ(unseen->Page(), nullptr) << "never drawn, never placed";
    EXPECT_FALSE(unseen->PixelsHeld());
    EXPECT_EQ(star->Page(), nullptr) << "too large to share";
    EXPECT_FALSE(star->OfferedToAtlas()) << "and not offered again";
    EXPECT_EQ(PixelAt(*star, TextureAtlas::MaxBlockSide, TextureAtlas::MaxBlockSide)[3], 255);
}

// Small shapes share the page; the ones drawn far larger than they are painted (soft lights, the nine-slice
// panels, whose middle stretches over the whole panel, and large shapes) keep textures of their own, and a
// tinted copy goes where its source goes.
TEST(TextureAtlas, OnlyShapesDrawnAtTheirOwnSizeShareThePage) {
    struct Case {
        const char* name;
        TexturePtr (*make)(ShapeTextures&);
        bool shared;
    };
    // In this table only the disc of 257 is expected to stay off the page, one pixel above the
    // disc of 256 that still fits. The glows, the panel and the tinted copies are expected to
    // share it like the others.
    const Case cases[] = {
        {"disc", [](ShapeTextures& s) { return s.Disc(40); }, true},
        {"ring", [](ShapeTextures& s) { return s.Ring(40, 4); }, true},
        {"rounded rectangle", [](ShapeTextures& s) { return s.RoundedRect(24, 24, 10); }, true},
        {"star", [](ShapeTextures& s) { return s.Star(40); }, true},
        {"coin", [](ShapeTextures& s) { return s.Coin(40); }, true},
        {"leaf", [](ShapeTextures& s) { return s.Leaf(20, 40); }, true},
        {"drop", [](ShapeTextures& s) { return s.Drop(20, 40); }, true},
        {"cloud", [](ShapeTextures& s) { return s.Cloud(60, 30); }, true},
        {"bubble", [](ShapeTextures& s) { return s.Bubble(40); }, true},
        {"streak", [](ShapeTextures& s) { return s.Streak(60, 10); }, true},
        {"tinted leaf",
         [](ShapeTextures& s) {
             return s.Tinted(s.Leaf(20, 40), {1, 0.5f, 0, 1});
         },
         true},
        {"glow", [](ShapeTextures& s) { return s.Glow(40); }, true},
        {"tinted glow",
         [](ShapeTextures& s) {
             return s.Tinted(s.Glow(40), {1, 0.5f, 0, 1});
         },
         true},
        {"panel", [](ShapeTextures& s) { return s.RoundedPanel(10).texture; }, true},
        {"disc as large as the page takes", [](ShapeTextures& s) { return s.Disc(256); }, true},
        {"disc larger than the page takes", [](ShapeTextures& s) { return s.Disc(257); }, false},
    };
    UiTestScene ui;
    auto& shapes = ui.scene.Service<ShapeTextures>();
    for (const Case& c : cases) {
        // Each box is 40 x 40 whatever the texture's size, so the size of the texture and not that
        // of the box is what varies.
        ui.Box(c.name, {0, 0}, {40, 40}).SetTexture(c.make(shapes));
    }
    ui.Frame();
    const Texture* page = ui.scene.Service<FontLibrary>().SharedAtlas()->Page().get();
    for (const Case& c : cases) {
        // Calling make again works because equal shapes are shared: it returns the texture that
        // was drawn. A fresh one would have no page and fail each case that expects sharing.
        EXPECT_EQ(c.make(shapes)->Page() == page, c.shared) << c.name;
    }
}
