/*
 * Checks the meshes an Image builds for its simple, filled and sliced types, and the sizes it
 * reports to layout. The fixture makes an image with a 200 x 100 texture, a test sets its
 * properties, and the Mesh helper rebuilds it before the vertices are read. Positions are relative
 * to the pivot at the centre with y up, while v runs from the top of the texture down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/LayoutQueue.h"

using namespace engine;

namespace {

// The field order matters: the fill cases set it with plain brace lists, as x0, y0, x1, y1 and
// then u0, v0, u1, v1.
struct Extent {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
};

Extent ExtentOf(const VertexHelper& vh) {
    Extent e;
    for (const UIVertex& v : vh.Vertices()) {
        e.x0 = std::min(e.x0, v.position.x);
        e.y0 = std::min(e.y0, v.position.y);
        e.x1 = std::max(e.x1, v.position.x);
        e.y1 = std::max(e.y1, v.position.y);
        e.u0 = std::min(e.u0, v.uv.x);
        e.v0 = std::min(e.v0, v.uv.y);
        e.u1 = std::max(e.u1, v.uv.x);
        e.v1 = std::max(e.v1, v.uv.y);
    }
    return e;
}

class ImageFixture : public testing::Test {
  protected:
    UiTestScene ui;
    TexturePtr texture = std::make_shared<Texture>(200, 100);
    Image& Make(Vector2 size) {
        auto& image = ui.Box("image", {0, 0}, size);
        image.SetTexture(texture);
        return image;
    }
    // Rebuilds first, because a setter only marks the mesh as out of date. The result refers to
    // the image's own mesh, so a later rebuild changes what it shows.
    const VertexHelper& Mesh(Image& image) {
        image.RebuildIfDirty();
        return image.Mesh();
    }
};

struct FillCase {
    Image::FillMethod method;
    // 0 starts at the left or bottom, 1 at the right or top.
    int origin;
    float amount;
    Extent expected;  // positions in a 100 x 100 rectangle centred on its pivot, uv of the whole texture
};

}  // namespace

TEST_F(ImageFixture, SimpleCoversTheRectangleWithTheSubRect) {
    auto& image = Make({100, 50});
    Sprite s;
    s.texture = texture;
    s.rect = {50, 25, 100, 50};  // the middle of the texture
    image.SetSprite(s);
    Extent e = ExtentOf(Mesh(image));
    EXPECT_FLOAT_EQ(e.x0, -50);
    EXPECT_FLOAT_EQ(e.x1, 50);
    // 50 / 200 = 0.25 and (50 + 100) / 200 = 0.75. In v the same values come from 25 / 100 and 75
    // / 100.
    EXPECT_FLOAT_EQ(e.u0, 0.25f);
    EXPECT_FLOAT_EQ(e.u1, 0.75f);
    EXPECT_FLOAT_EQ(e.v0, 0.25f);
    EXPECT_FLOAT_EQ(e.v1, 0.75f);
    EXPECT_EQ(image.NaturalSize(), Vector2(100, 50));
    image.SetNativeSize();
    EXPECT_EQ(image.Transform().SizeDelta(), Vector2(100, 50));
}

TEST_F(ImageFixture, BottomEdgeSamplesTheBottomOfTheTexture) {
    auto& image = Make({100, 100});
    const auto& vh = Mesh(image);
    for (const UIVertex& v : vh.Vertices()) {
        // The lower corners take v = 1 and the upper ones 0. A flipped texture would fail here,
        // though not in a test that looks at extents alone.
        EXPECT_EQ(v.uv.y, v.position.y < 0 ? 1.0f : 0.0f);
    }
}

TEST_F(ImageFixture, PreserveAspectFitsInsideAndCentres) {
    auto& image = Make({100, 100});  // texture is 2:1
    // The full width of 100 at 2:1 needs a height of 50, so 25 is left free above and below.
    image.SetPreserveAspect(true);
    Extent e = ExtentOf(Mesh(image));
    EXPECT_FLOAT_EQ(e.x0, -50);
    EXPECT_FLOAT_EQ(e.x1, 50);
    EXPECT_FLOAT_EQ(e.y0, -25);
    EXPECT_FLOAT_EQ(e.y1, 25);
}

class ImageFill : public ImageFixture, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, ShowsTheFilledPartOnly) {
    const FillCase& c = GetParam();
    auto& image = Make({100, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Extent e = ExtentOf(Mesh(image));
    EXPECT_FLOAT_EQ(e.x0, c.expected.x0);
    EXPECT_FLOAT_EQ(e.x1, c.expected.x1);
    EXPECT_FLOAT_EQ(e.y0, c.expected.y0);
    EXPECT_FLOAT_EQ(e.y1, c.expected.y1);
    EXPECT_FLOAT_EQ(e.u0, c.expected.u0);
    EXPECT_FLOAT_EQ(e.u1, c.expected.u1);
    EXPECT_FLOAT_EQ(e.v0, c.expected.v0);
    EXPECT_FLOAT_EQ(e.v1, c.expected.v1);
}

// A quarter from the left of a 100 wide rectangle runs from -50 to -25 and takes u from 0 to 0.25,
// so the texture is cut off and not squeezed. Half from the bottom covers y from -50 to 0, with v
// from 0.5 to 1 because v grows downwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    testing::Values(FillCase{Image::FillMethod::Horizontal, 0, 0.25f, {-50, -50, -25, 50, 0, 0, 0.25f, 1}},
                    FillCase{Image::FillMethod::Horizontal, 1, 0.25f, {25, -50, 50, 50, 0.75f, 0, 1, 1}},
                    FillCase{Image::FillMethod::Horizontal, 0, 1, {-50, -50, 50, 50, 0, 0, 1, 1}},
                    FillCase{Image::FillMethod::Vertical, 0, 0.5f, {-50, -50, 50, 0, 0, 0.5f, 1, 1}},
                    FillCase{Image::FillMethod::Vertical, 1, 0.5f, {-50, 0, 50, 50, 0, 0, 1, 0.5f}}));

TEST_F(ImageFixture, FillAmountIsClampedAndZeroDrawsNothing) {
    auto& image = Make({100, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-1);
    // The -1 is clamped to 0, which gives an empty mesh and not a quad without area.
    EXPECT_EQ(Mesh(image).CurrentIndexCount(), 0);
}

TEST_F(ImageFixture, SlicedKeepsTheCornersAndShrinksThemInSmallRectangles) {
    auto& image = Make({300, 100});
    Sprite s = Sprite::Sliced(texture, 20);
    image.SetSprite(s);
    image.SetType(Image::Type::Sliced);
    const auto& vh = Mesh(image);
    // Three columns by three rows, each cell a quad of six indices.
    EXPECT_EQ(vh.CurrentIndexCount(), 9 * 6);
    std::vector<float> xs;
    for (const UIVertex& v : vh.Vertices()) {
        xs.push_back(v.position.x);
    }
    std::sort(xs.begin(), xs.end());
    // Leaves one entry per column edge. This compares floats exactly, so vertices on the same edge
    // must have identical x values.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-150, -130, 130, 150}));

    image.SetPixelsPerUnitMultiplier(0.5f);  // corners twice as large
    // A border of 20 at a multiplier of 0.5 is 40 units wide. Two of them need 80 but only 60 are
    // there, so each shrinks to 30 and they meet at x = 0. The height of 100 still holds both
    // borders, which leaves two columns by three rows.
    image.Transform().SetSizeDelta({60, 100});
    // Goes through the helper, so the direct calls to image.Mesh() below read the rebuilt mesh.
    Extent e = ExtentOf(Mesh(image));
    EXPECT_FLOAT_EQ(e.x0, -30);
    xs.clear();
    for (const UIVertex& v : image.Mesh().Vertices()) {
        xs.push_back(v.position.x);
    }
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 30);
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 6 * 6)
        << "corners of 40 in a width of 60 meet: no middle column";
}

TEST_F(ImageFixture, NaturalSizeIsThePreferredSizeAndAChangeReportsToLayout) {
    auto& image = Make({10, 10});
    // Comes from the texture, not from the 10 x 10 rectangle the image was given.
    EXPECT_EQ(image.PreferredWidth(), 200);
    EXPECT_EQ(image.PreferredHeight(), 100);
    auto& queue = ui.scene.Service<LayoutQueue>();
    // Clears what setting up the image has queued, so that an entry found afterwards can only come
    // from the texture change.
    queue.Take();
    image.SetTexture(std::make_shared<Texture>(32, 32));
    EXPECT_FALSE(queue.Empty());
}
