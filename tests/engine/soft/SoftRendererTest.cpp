#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/Log.h"
#include "engine/core/Texture.h"
#include "engine/sdl/PngWriter.h"
#include "engine/soft/SoftOffscreen.h"

namespace {

using engine::DrawData;
using engine::RgbaImage;

struct Rgba {
    int r, g, b, a;
};

// Pixel colours may differ by rounding in the software blender.
void ExpectPixel(const RgbaImage& image, int x, int y, Rgba want, int tolerance = 3) {
    const uint8_t* p = image.At(x, y);
    EXPECT_NEAR(p[0], want.r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(p[1], want.g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(p[2], want.b, tolerance) << "blue at " << x << "," << y;
}

// Appends an axis-aligned quad (window pixels, origin top left) as one command.
void Quad(DrawData& d, float x0, float y0, float x1, float y1, Rgba c,
          const engine::Texture* texture = nullptr, engine::ClipRect clip = {}) {
    const int base = static_cast<int>(d.vertices.size());
    auto v = [&](float x, float y, float u, float w) {
        d.vertices.push_back({x, y, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a), u, w});
    };
    v(x0, y0, 0, 0);
    v(x1, y0, 1, 0);
    v(x1, y1, 1, 1);
    v(x0, y1, 0, 1);
    const int first = static_cast<int>(d.indices.size());
    for (int i : {0, 1, 2, 0, 2, 3}) {
        d.indices.push_back(base + i);
    }
    d.commands.push_back({texture, clip, first, 6});
}

// Appends a quad of four corners given in drawing order (top left, top right, bottom right, bottom left),
// each with its own colour and texture coordinates.
void Corners(DrawData& d, const std::vector<engine::DrawVertex>& corners, const engine::Texture* texture) {
    const int base = static_cast<int>(d.vertices.size());
    d.vertices.insert(d.vertices.end(), corners.begin(), corners.end());
    const int first = static_cast<int>(d.indices.size());
    for (int i : {0, 1, 2, 0, 2, 3}) {
        d.indices.push_back(base + i);
    }
    d.commands.push_back({texture, {}, first, 6});
}

class SoftRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        target = engine::SoftOffscreen::Create(64, 64);
        ASSERT_TRUE(target);
    }
    RgbaImage Render(const DrawData& d, const char* name) {
        target->Renderer().Draw(d);
        RgbaImage image = target->Renderer().ReadPixels();
        // Kept for a person to look at.
        engine::PngWriter::Write(std::filesystem::path(LW_RENDER_OUT_DIR) / (std::string(name) + ".png"),
                                 image);
        return image;
    }

    std::unique_ptr<engine::SoftOffscreen> target;
};

TEST_F(SoftRendererTest, FlatQuadsBlendInOrder) {
    DrawData d;
    Quad(d, 0, 0, 64, 64, {0, 0, 255, 255});
    Quad(d, 0, 0, 32, 64, {255, 0, 0, 128});  // half over the blue
    Quad(d, 40, 40, 64, 64, {0, 255, 0, 255});
    RgbaImage image = Render(d, "flat_quads");
    ASSERT_EQ(image.width, 64);
    ExpectPixel(image, 10, 10, {128, 0, 127, 255});
    ExpectPixel(image, 50, 10, {0, 0, 255, 255});
    ExpectPixel(image, 50, 50, {0, 255, 0, 255});
}

TEST_F(SoftRendererTest, TexturesAreTintedByVertexColour) {
    engine::Texture texture(16, 16, "halves");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texture.SetPixel(x, y, 255, 255, 255, x < 8 ? 255 : 0);  // transparent right half
        }
    }
    DrawData d;
    Quad(d, 0, 0, 64, 64, {20, 20, 20, 255});
    Quad(d, 0, 0, 64, 64, {255, 128, 0, 255}, &texture);
    RgbaImage image = Render(d, "tinted_texture");
    ExpectPixel(image, 10, 30, {255, 128, 0, 255});
    ExpectPixel(image, 50, 30, {20, 20, 20, 255});
}

TEST_F(SoftRendererTest, ClipRectangleLimitsACommand) {
    DrawData d;
    Quad(d, 0, 0, 64, 64, {0, 0, 0, 255});
    Quad(d, 0, 0, 64, 64, {255, 255, 255, 255}, nullptr, {true, 16, 8, 32, 16});
    Quad(d, 0, 0, 64, 64, {255, 0, 0, 255}, nullptr, {true, 0, 0, 0, 0});  // empty: draws nothing
    Quad(d, 0, 60, 64, 64, {0, 0, 255, 255});                              // clipping is per command
    RgbaImage image = Render(d, "clip_rect");
    ExpectPixel(image, 20, 10, {255, 255, 255, 255});
    ExpectPixel(image, 47, 23, {255, 255, 255, 255});
    ExpectPixel(image, 15, 10, {0, 0, 0, 255});
    ExpectPixel(image, 48, 10, {0, 0, 0, 255});
    ExpectPixel(image, 20, 24, {0, 0, 0, 255});
    ExpectPixel(image, 5, 62, {0, 0, 255, 255});
}

TEST_F(SoftRendererTest, TextureUploadedOnceAndAgainWhenItChanges) {
    engine::Texture texture(4, 4, "atlas");
    texture.Fill(255, 0, 0, 255);
    DrawData d;
    Quad(d, 0, 0, 64, 64, {255, 255, 255, 255}, &texture);
    Quad(d, 0, 0, 8, 8, {255, 255, 255, 255}, &texture);
    Render(d, "upload_1");
    Render(d, "upload_2");
    EXPECT_EQ(target->Renderer().Textures().Uploads(), 1);
    texture.Fill(0, 255, 0, 255);
    RgbaImage image = Render(d, "upload_3");
    EXPECT_EQ(target->Renderer().Textures().Uploads(), 2);
    ExpectPixel(image, 30, 30, {0, 255, 0, 255});
    texture.Resize(8, 2);  // a grown atlas gets a new renderer texture
    texture.Fill(0, 0, 255, 255);
    image = Render(d, "upload_4");
    ExpectPixel(image, 30, 30, {0, 0, 255, 255});
    EXPECT_EQ(target->Renderer().Textures().Count(), 1u);
}

TEST_F(SoftRendererTest, PaintedTexturesDropTheirPixelsOnceUploaded) {
    engine::Texture painted(4, 4, "painted", [](std::vector<uint8_t>& pixels) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = 255;
            pixels[i + 3] = 255;
        }
    });
    engine::Texture written(4, 4, "written");
    written.Fill(0, 255, 0, 255);
    DrawData d;
    Quad(d, 0, 0, 32, 64, {255, 255, 255, 255}, &painted);
    Quad(d, 32, 0, 64, 64, {255, 255, 255, 255}, &written);
    RgbaImage image = Render(d, "painted_texture");
    ExpectPixel(image, 16, 30, {255, 0, 0, 255});
    ExpectPixel(image, 48, 30, {0, 255, 0, 255});
    EXPECT_FALSE(painted.PixelsHeld()) << "it can paint them again";
    EXPECT_TRUE(written.PixelsHeld()) << "the only copy";
}

TEST_F(SoftRendererTest, RedrawsOnlyWhatChangedWithThePixelsOfAWholeDraw) {
    // Four coloured rows magnified sixteen times under a small square that moves.
    engine::Texture rows(4, 4, "rows");
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            rows.SetPixel(x, y, uint8_t(60 * y), uint8_t(200 - 40 * x), 90, 255);
        }
    }
    auto frame = [&](float squareX) {
        DrawData d;
        d.displayWidth = d.displayHeight = 64;
        Quad(d, 0, 0, 64, 64, {255, 255, 255, 255}, &rows);
        Quad(d, squareX, 20, squareX + 6, 26, {250, 250, 250, 200});
        // A diamond that moves with it: triangles, cut by the region's edge.
        Corners(d,
                {{squareX + 10, 30, 40, 90, 200, 180, 0, 0},
                 {squareX + 16, 36, 40, 90, 200, 180, 0, 0},
                 {squareX + 10, 42, 40, 90, 200, 180, 0, 0},
                 {squareX + 4, 36, 40, 90, 200, 180, 0, 0}},
                nullptr);
        return d;
    };
    engine::SoftRenderer& renderer = target->Renderer();
    renderer.DrawChanges(frame(10));
    EXPECT_EQ(renderer.Drawn(), std::vector<engine::PixelRect>({{0, 0, 64, 64}})) << "the first frame, whole";
    renderer.DrawChanges(frame(10));
    EXPECT_TRUE(renderer.Drawn().empty()) << "nothing changed";
    renderer.DrawChanges(frame(12));
    EXPECT_EQ(renderer.Drawn(), std::vector<engine::PixelRect>({{9, 19, 10, 8}, {13, 29, 16, 14}}))
        << "where they were and are";
    auto whole = engine::SoftOffscreen::Create(64, 64);
    whole->Renderer().Draw(frame(12));
    EXPECT_EQ(renderer.ReadPixels().pixels, whole->Renderer().ReadPixels().pixels);
    renderer.Invalidate();
    renderer.DrawChanges(frame(12));
    EXPECT_EQ(renderer.Drawn(), std::vector<engine::PixelRect>({{0, 0, 64, 64}}));
}

TEST_F(SoftRendererTest, AQuadDriftingByFractionsOfAPixelIsRedrawnWhenItsPixelsChange) {
    auto frame = [](float x) {
        DrawData d;
        d.displayWidth = d.displayHeight = 64;
        Quad(d, 0, 0, 64, 64, {30, 30, 30, 255});
        Quad(d, x, 10, x + 8, 18, {200, 100, 50, 160});
        return d;
    };
    engine::SoftRenderer& renderer = target->Renderer();
    renderer.DrawChanges(frame(10.1f));
    renderer.DrawChanges(frame(10.3f));
    EXPECT_TRUE(renderer.Drawn().empty()) << "its edges are on the same pixel boundaries";
    renderer.DrawChanges(frame(10.6f));
    EXPECT_EQ(renderer.Drawn(), std::vector<engine::PixelRect>({{9, 9, 11, 10}})) << "now they moved";
    auto whole = engine::SoftOffscreen::Create(64, 64);
    whole->Renderer().Draw(frame(10.6f));
    EXPECT_EQ(renderer.ReadPixels().pixels, whole->Renderer().ReadPixels().pixels);
}

TEST_F(SoftRendererTest, UnusedTexturesAreReleased) {
    auto texture = std::make_unique<engine::Texture>(2, 2, "gone");
    DrawData d;
    Quad(d, 0, 0, 8, 8, {255, 255, 255, 255}, texture.get());
    target->Renderer().Draw(d);
    EXPECT_EQ(target->Renderer().Textures().Count(), 1u);
    texture.reset();
    DrawData empty;
    for (int i = 0; i < 400; ++i) {
        target->Renderer().Draw(empty);
    }
    EXPECT_EQ(target->Renderer().Textures().Count(), 0u);
}

TEST_F(SoftRendererTest, BrokenCommandsAreSkippedAndLoggedOnce) {
    engine::LogCapture log;
    DrawData d;
    Quad(d, 0, 0, 64, 64, {0, 0, 255, 255});
    d.commands.push_back({nullptr, {}, 3, 600});  // past the index list
    Quad(d, 0, 0, 16, 16, {255, 255, 0, 255});
    RgbaImage image = Render(d, "broken");
    Render(d, "broken");
    ExpectPixel(image, 8, 8, {255, 255, 0, 255});
    ExpectPixel(image, 40, 40, {0, 0, 255, 255});
    EXPECT_EQ(log.Messages().size(), 1u);
}

// Commands that use vertices anywhere in the frame's array, in any order, each draw exactly their own
// triangles, also when neighbours with the same texture and clip are drawn as one call.
TEST_F(SoftRendererTest, CommandsDrawTheirOwnVerticesWhereverTheyLie) {
    engine::LogCapture log;
    DrawData d;
    Quad(d, 0, 0, 64, 64, {0, 0, 255, 255});    // vertices 0-3
    Quad(d, 0, 0, 16, 16, {255, 0, 0, 255});    // 4-7
    Quad(d, 48, 48, 64, 64, {0, 255, 0, 255});  // 8-11
    // Drawn as background, green, red: the later commands use the earlier vertices.
    std::swap(d.commands[1].firstIndex, d.commands[2].firstIndex);
    // Indices that run past the vertex list draw nothing and are reported once.
    const int first = static_cast<int>(d.indices.size());
    for (int i : {0, 1, 12}) {
        d.indices.push_back(i);
    }
    d.commands.push_back({nullptr, {}, first, 3});
    RgbaImage image = Render(d, "own_vertices");
    ExpectPixel(image, 8, 8, {255, 0, 0, 255});
    ExpectPixel(image, 56, 56, {0, 255, 0, 255});
    ExpectPixel(image, 32, 32, {0, 0, 255, 255});
    ExpectPixel(image, 56, 8, {0, 0, 255, 255});
    EXPECT_EQ(log.Messages().size(), 1u);
}

// Quads that are not plain copies: mirrored, stretched, shaded corner to corner, turned.
TEST_F(SoftRendererTest, QuadsOfEveryShapeDrawWhereAndAsTheyShould) {
    engine::Texture halves(8, 8, "halves");  // red on the left, green on the right
    engine::Texture fade(4, 8, "fade");      // white, its alpha rising downwards, the same along each row
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            halves.SetPixel(x, y, x < 4 ? 255 : 0, x < 4 ? 0 : 255, 0, 255);
            fade.SetPixel(x % 4, y, 255, 255, 255, uint8_t(y * 32 + 16));
        }
    }
    // An atlas page of a white part (its left half, half transparent) and a coloured one: each tinted.
    engine::Texture page(16, 8, "page");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            page.SetPixel(x, y, x < 8 ? 255 : 200, x < 8 ? 255 : 100, x < 8 ? 255 : 50, x < 8 ? 128 : 255);
        }
    }
    struct Case {
        const char* what;
        std::vector<engine::DrawVertex> corners;
        const engine::Texture* texture;
        std::vector<std::pair<std::pair<int, int>, Rgba>> pixels;
    };
    const Case cases[] = {
        {"mirrored: the right half of the picture on the left",
         {{8, 8, 255, 255, 255, 255, 1, 0},
          {56, 8, 255, 255, 255, 255, 0, 0},
          {56, 56, 255, 255, 255, 255, 0, 1},
          {8, 56, 255, 255, 255, 255, 1, 1}},
         &halves,
         {{{12, 30}, {0, 255, 0, 255}}, {{52, 30}, {255, 0, 0, 255}}, {{4, 30}, {0, 0, 0, 255}}}},
        {"stretched across a picture that does not change across: each row its own alpha, tinted",
         {{0, 0, 0, 0, 255, 255, 0, 0},
          {64, 0, 0, 0, 255, 255, 1, 0},
          {64, 8, 0, 0, 255, 255, 1, 1},
          {0, 8, 0, 0, 255, 255, 0, 1}},
         &fade,
         {{{40, 0}, {0, 0, 16, 255}}, {{3, 7}, {0, 0, 240, 255}}, {{60, 4}, {0, 0, 144, 255}}}},
        {"the white part of a page, scaled and tinted: the tint at the part's alpha",
         {{0, 0, 0, 255, 0, 255, 0, 0},
          {32, 0, 0, 255, 0, 255, 0.25f, 0},
          {32, 64, 0, 255, 0, 255, 0.25f, 1},
          {0, 64, 0, 255, 0, 255, 0, 1}},
         &page,
         {{{16, 32}, {0, 128, 0, 255}}}},
        {"the coloured part of a page, scaled and tinted channel by channel",
         {{32, 0, 128, 255, 255, 255, 0.75f, 0},
          {64, 0, 128, 255, 255, 255, 1, 0},
          {64, 64, 128, 255, 255, 255, 1, 1},
          {32, 64, 128, 255, 255, 255, 0.75f, 1}},
         &page,
         {{{48, 32}, {100, 100, 50, 255}}}},
        {"shaded from red at the top to blue at the bottom",
         {{0, 0, 255, 0, 0, 255, 0, 0},
          {64, 0, 255, 0, 0, 255, 0, 0},
          {64, 64, 0, 0, 255, 255, 0, 0},
          {0, 64, 0, 0, 255, 255, 0, 0}},
         nullptr,
         {{{10, 0}, {253, 0, 2, 255}}, {{50, 32}, {126, 0, 129, 255}}, {{30, 63}, {2, 0, 253, 255}}}},
        {"a picture turned an eighth of the way round: its halves either side, nothing outside",
         {{32, 8, 255, 255, 255, 255, 0, 0},
          {56, 32, 255, 255, 255, 255, 1, 0},
          {32, 56, 255, 255, 255, 255, 1, 1},
          {8, 32, 255, 255, 255, 255, 0, 1}},
         &halves,
         {{{14, 32}, {255, 0, 0, 255}}, {{50, 32}, {0, 255, 0, 255}}, {{12, 12}, {0, 0, 0, 255}}}},
        {"turned an eighth of the way round: a diamond",
         {{32, 8, 255, 255, 0, 255, 0, 0},
          {56, 32, 255, 255, 0, 255, 1, 0},
          {32, 56, 255, 255, 0, 255, 1, 1},
          {8, 32, 255, 255, 0, 255, 0, 1}},
         nullptr,
         {{{32, 32}, {255, 255, 0, 255}}, {{12, 12}, {0, 0, 0, 255}}, {{52, 52}, {0, 0, 0, 255}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawData d;
        Corners(d, c.corners, c.texture);
        const RgbaImage image = Render(d, "shapes");
        for (const auto& [at, colour] : c.pixels) {
            ExpectPixel(image, at.first, at.second, colour, 4);
        }
    }
}

TEST_F(SoftRendererTest, PngRoundTrip) {
    DrawData d;
    Quad(d, 0, 0, 64, 64, {10, 200, 30, 255});
    Quad(d, 0, 0, 64, 32, {250, 250, 250, 100});
    target->Renderer().Draw(d);
    RgbaImage image = target->Renderer().ReadPixels();
    const auto path = std::filesystem::path(LW_RENDER_OUT_DIR) / "nested" / "round_trip.png";
    std::filesystem::remove_all(path.parent_path());
    ASSERT_TRUE(engine::PngWriter::Write(path, image));
    int w = 0, h = 0, n = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> loaded(stbi_load(path.c_str(), &w, &h, &n, 4), stbi_image_free);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    for (int y : {5, 50}) {
        const uint8_t* want = image.At(20, y);
        const stbi_uc* got = loaded.get() + (y * 64 + 20) * 4;
        EXPECT_EQ(got[0], want[0]);
        EXPECT_EQ(got[1], want[1]);
        EXPECT_EQ(got[2], want[2]);
        EXPECT_EQ(got[3], 255);  // screenshots are opaque
    }
    EXPECT_FALSE(engine::PngWriter::Write(path, RgbaImage{}));
}

}  // namespace
