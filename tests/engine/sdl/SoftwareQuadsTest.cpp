/*
 * Feeds hand-built vertex and index lists to SoftwareQuads::Rewrite and checks what it leaves in
 * Indices, Vertices and Rectangles. Output is followed through the indices and compared corner by
 * corner, so the expected tables do not depend on how the rewritten vertices are numbered. A false
 * return stands for a draw that needs no change, and a true one comes before every look at the
 * output. Some tests call Rewrite several times on one object, so a call has to replace what the
 * one before it left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/sdl/SoftwareQuads.h"

using engine::DrawVertex;
using engine::SoftwareQuads;

namespace {

// The engine's quad: bottom left, top left, top right, bottom right (y down), split along the bottom left
// to top right edge, the texture's top row at the top.
std::vector<DrawVertex> EngineQuad(float x, float y, float w, float h, uint8_t alpha = 255) {
    // y grows downwards, so y + h is the bottom edge. The colour is white with only the alpha open
    // to choice; tests that need another colour edit single vertices afterwards.
    return {{x, y + h, 255, 255, 255, alpha, 0, 1},
            {x, y, 255, 255, 255, alpha, 0, 0},
            {x + w, y, 255, 255, 255, alpha, 1, 0},
            {x + w, y + h, 255, 255, 255, alpha, 1, 1}};
}
// Both triangles share the edge from vertex 0 to vertex 2. For a quad appended behind another, the
// same pattern is written with 4 added to each index.
const std::vector<int> EngineOrder{0, 1, 2, 2, 3, 0};

struct Corner {
    float x, y, u, v;
};

// Unrolls the index list into one entry per triangle corner, so a quad gives six corners even
// though its triangles share vertices.
std::vector<Corner> Corners(const SoftwareQuads& quads) {
    std::vector<Corner> corners;
    for (const int i : quads.Indices()) {
        const DrawVertex& v = quads.Vertices()[size_t(i)];
        corners.push_back({v.x, v.y, v.u, v.v});
    }
    return corners;
}

void ExpectCorners(const std::vector<Corner>& got, const std::vector<Corner>& want, const char* what) {
    // ASSERT leaves only this helper, not the calling test, but it keeps the loop from reading
    // past the end of `want`.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << what << ", corner " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << what << ", corner " << i;
        EXPECT_FLOAT_EQ(got[i].u, want[i].u) << what << ", corner " << i;
        EXPECT_FLOAT_EQ(got[i].v, want[i].v) << what << ", corner " << i;
    }
}

}  // namespace

TEST(SoftwareQuads, SplitsQuadsFromTopLeftToBottomRight) {
    SoftwareQuads quads;
    std::vector<DrawVertex> two = EngineQuad(10, 20, 40, 30);
    const std::vector<DrawVertex> second = EngineQuad(0, 0, 5, 5, 128);
    // The second quad's vertices land at positions 4 to 7, which is why its indices run from 4.
    two.insert(two.end(), second.begin(), second.end());
    const std::vector<int> indices{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    ASSERT_TRUE(quads.Rewrite(two.data(), indices.data(), 12));
    // Top left, top right, bottom right; bottom right, bottom left, top left.
    ExpectCorners(Corners(quads),
                  {{10, 20, 0, 0},
                   {50, 20, 1, 0},
                   {50, 50, 1, 1},
                   {50, 50, 1, 1},
                   {10, 50, 0, 1},
                   {10, 20, 0, 0},
                   {0, 0, 0, 0},
                   {5, 0, 1, 0},
                   {5, 5, 1, 1},
                   {5, 5, 1, 1},
                   {0, 5, 0, 1},
                   {0, 0, 0, 0}},
                  "two quads");
    ASSERT_EQ(quads.Rectangles().size(), 2u);
    const SoftwareQuads::Rectangle& r = quads.Rectangles()[1];
    // The first quad takes indices 0 to 5, so the second rectangle starts at 6.
    EXPECT_EQ(r.firstIndex, 6);
    EXPECT_EQ(r.colour.a, 128);
    EXPECT_EQ(std::vector<float>({r.left, r.top, r.right, r.bottom, r.uLeft, r.vTop, r.uRight, r.vBottom}),
              std::vector<float>({0, 0, 5, 5, 0, 0, 1, 1}));
}

TEST(SoftwareQuads, MovesEdgesToWholePixelsSoQuadsThatMeetStillMeet) {
    // A sliced button: its top half ends and its bottom half starts half way through a pixel row.
    std::vector<DrawVertex> halves = EngineQuad(95, 572.5f, 43, 42.5f);
    const std::vector<DrawVertex> bottom = EngineQuad(95, 615, 43, 42.5f);
    halves.insert(halves.end(), bottom.begin(), bottom.end());
    // The shared edge is computed as 572.5 + 42.5 = 615 in one half and given as 615 in the other;
    // the outer edges stay at 572.5 and 657.5.
    const std::vector<int> indices{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    SoftwareQuads quads;
    ASSERT_TRUE(quads.Rewrite(halves.data(), indices.data(), 12));
    ASSERT_EQ(quads.Rectangles().size(), 2u);
    const SoftwareQuads::Rectangle& top = quads.Rectangles()[0];
    const SoftwareQuads::Rectangle& low = quads.Rectangles()[1];
    // Both edges that lie on a pixel centre go down: 572.5 to 572 and 657.5 to 657. The row
    // starting at 572 is thus covered and the one starting at 657 is not, while the shared edge
    // stays at 615 for both halves, without gap or overlap.
    EXPECT_EQ(std::vector<float>({top.top, top.bottom, low.top, low.bottom}),
              std::vector<float>({572, 615, 615, 657}));
    // A sliver between two pixel centres covers none.
    const std::vector<DrawVertex> sliver = EngineQuad(10.6f, 0, 0.3f, 10);
    // The sliver runs from 10.6 to 10.9, between the centres 10.5 and 11.5. Rewrite still returns
    // true, so an empty index list means that nothing is to be drawn, not that the input should be
    // used.
    ASSERT_TRUE(quads.Rewrite(sliver.data(), EngineOrder.data(), 6));
    EXPECT_TRUE(quads.Indices().empty());
}

TEST(SoftwareQuads, LeavesWhatIsNotAnAxisAlignedQuadOfOneColourAsItIs) {
    struct Case {
        const char* what;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
    };
    std::vector<DrawVertex> gradient = EngineQuad(0, 0, 10, 10);
    // One channel of one corner is enough to rule out a single colour for the rectangle.
    gradient[0].r = 0;
    std::vector<DrawVertex> turned = EngineQuad(0, 0, 10, 10);
    turned[1].x = 2;  // a corner off the rectangle
    std::vector<DrawVertex> mirrored = EngineQuad(0, 0, 10, 10);
    // The bottom left corner now has u 1 while the top left one, at the same x, keeps u 0.
    mirrored[0].u = 1;  // u no longer follows x alone
    std::vector<DrawVertex> flipped = EngineQuad(0, 0, 10, 10);
    // Here u still follows x alone, but falls as x grows, and that too is left alone.
    for (DrawVertex& v : flipped) {
        v.u = 1 - v.u;  // drawn mirrored left to right
    }
    // The last case has six indices like a real quad, but 0, 1, 1 is a triangle without area, so
    // counting indices is not enough to recognise a quad.
    const Case cases[] = {
        {"a gradient", gradient, EngineOrder},
        {"a corner off the rectangle", turned, EngineOrder},
        {"texture coordinates that do not follow the edges", mirrored, EngineOrder},
        {"a mirrored picture", flipped, EngineOrder},
        {"one triangle", EngineQuad(0, 0, 10, 10), {0, 1, 2}},
        {"two triangles with a corner twice", EngineQuad(0, 0, 10, 10), {0, 1, 1, 2, 3, 0}},
    };
    SoftwareQuads quads;
    for (const Case& c : cases) {
        EXPECT_FALSE(quads.Rewrite(c.vertices.data(), c.indices.data(), int(c.indices.size()))) << c.what;
    }
    // Beside a quad, a triangle comes through with its own vertices, in its order.
    std::vector<DrawVertex> mixed = EngineQuad(0, 0, 10, 10);
    const std::vector<DrawVertex> more = EngineQuad(20, 0, 10, 10);
    mixed.insert(mixed.end(), more.begin(), more.end());
    // Vertex 4 is the second quad's bottom left corner, so only the second quad becomes a
    // gradient.
    mixed[4].r = 0;
    const std::vector<int> indices{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    // One quad that can be rewritten is enough for true, and the output then has to carry the
    // untouched triangles as well.
    ASSERT_TRUE(quads.Rewrite(mixed.data(), indices.data(), 12));
    ASSERT_EQ(quads.Indices().size(), 12u);
    // Indices 0 to 5 belong to the rewritten quad. The rest are compared by the vertex each one
    // leads to, as the numbers themselves may change.
    for (int k = 6; k < 12; ++k) {
        const DrawVertex& got = quads.Vertices()[size_t(quads.Indices()[size_t(k)])];
        const DrawVertex& want = mixed[size_t(indices[size_t(k)])];
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.r, want.r);
    }
}

TEST(SoftwareQuads, CutsTrianglesTooLargeForSdlsFillerIntoOnesThatFit) {
    // Half of a 1,000-pixel square drawn from the far corner of a 2,048-pixel page: eight times its area
    // times 2,048 texels is far past 32 bits.
    const std::vector<DrawVertex> big{{0, 0, 255, 255, 255, 255, 1, 1},
                                      {1000, 0, 255, 255, 255, 255, 1, 1},
                                      {0, 1000, 255, 255, 255, 255, 1, 1}};
    const std::vector<int> one{0, 1, 2};
    SoftwareQuads quads;
    // With 16 texels the product is 8 x 500,000 x 16 = 64,000,000, well within 32 bits.
    EXPECT_FALSE(quads.Rewrite(big.data(), one.data(), 3, 16, 16)) << "a small texture: nothing to cut";
    ASSERT_TRUE(quads.Rewrite(big.data(), one.data(), 3, 2048, 2048));
    const auto& v = quads.Vertices();
    const auto& indices = quads.Indices();
    ASSERT_GT(indices.size(), 3u);
    double area = 0;
    for (size_t t = 0; t + 3 <= indices.size(); t += 3) {
        const DrawVertex &a = v[size_t(indices[t])], &b = v[size_t(indices[t + 1])],
                         &c = v[size_t(indices[t + 2])];
        // The cross product of two sides is twice the triangle's area; abs makes the winding
        // irrelevant.
        const double twice =
            std::abs(double(b.x - a.x) * double(c.y - a.y) - double(b.y - a.y) * double(c.x - a.x));
        // Four times `twice` is eight times the area, so a piece must stay below 2^31 / (8 x
        // 2,048) = 131,072 square pixels. The 500,000 of the whole therefore need at least four
        // pieces.
        EXPECT_LT(4 * twice * 2048, double(1u << 31)) << "triangle " << t / 3;
        area += twice / 2;
    }
    // A lost piece would make the sum too small and an overlap too large.
    EXPECT_DOUBLE_EQ(area, 500000) << "the pieces cover the triangle";
}
