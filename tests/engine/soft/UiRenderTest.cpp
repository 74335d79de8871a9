#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdl/PngWriter.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RgbaImage;
using engine::Vector2;

// 1080 x 1920 reference units on a 270 x 480 screen: one pixel is four units.
constexpr int Width = 270;
constexpr int Height = 480;
constexpr float Scale = 0.25f;

// A straight thick line from `from` to `to` (local units), as custom mesh graphics build them.
class ThickLine : public engine::MeshGraphic {
  public:
    Vector2 from, to;
    float thickness = 40;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        vh.Clear();
        Vector2 d = (to - from).Normalized();
        Vector2 n{-d.y * thickness / 2, d.x * thickness / 2};
        auto c = VertexColor();
        for (Vector2 p : {from - n, from + n, to + n, to - n}) {
            vh.AddVert(p, c, {0, 0});
        }
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(2, 3, 0);
    }
};

// Small scenes drawn headless through the real canvas renderer and the software renderer; each frame is
// also written as a PNG under the build directory for a person to look at.
class UiRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        target = engine::SoftOffscreen::Create(Width, Height);
        ASSERT_TRUE(target);
        scene.GetDisplay().SetSize(Width, Height);
        scene.Service<engine::CanvasRenderer>();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& background = Add<engine::Image>(*canvas, "Background", 0, 0, 1080, 1920);
        background.SetColor(Color::FromHex(0x191919));
    }

    // A child in reference units from the bottom left of its parent.
    template <class T>
    T& Add(GameObject& parent, const char* name, float x, float y, float w, float h) {
        GameObject& o = scene.CreateObject(name, &parent);
        auto& t = o.Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({x, y});
        t.SetSizeDelta({w, h});
        return o.AddComponent<T>();
    }

    RgbaImage Render(const char* name) {
        scene.Frame(1.0f / 60, &drawData);
        target->Renderer().Draw(drawData);
        RgbaImage image = target->Renderer().ReadPixels();
        engine::PngWriter::Write(
            std::filesystem::path(LW_RENDER_OUT_DIR) / (std::string("ui_") + name + ".png"), image);
        return image;
    }

    // The pixel at a point given in reference units from the bottom left.
    static const uint8_t* At(const RgbaImage& image, float x, float y) {
        return image.At(int(x * Scale), Height - 1 - int(y * Scale));
    }

    static void ExpectColour(const uint8_t* p, int r, int g, int b, const char* what) {
        EXPECT_NEAR(p[0], r, 4) << what;
        EXPECT_NEAR(p[1], g, 4) << what;
        EXPECT_NEAR(p[2], b, 4) << what;
    }

    engine::Scene scene;
    engine::DrawData drawData;
    std::unique_ptr<engine::SoftOffscreen> target;
    GameObject* canvas = nullptr;
};

TEST_F(UiRenderTest, ImageTintedByItsColour) {
    auto texture = std::make_shared<engine::Texture>(32, 16, "halves");
    texture->Fill(255, 255, 255, 255);
    for (int y = 0; y < 16; ++y) {
        for (int x = 16; x < 32; ++x) {
            texture->SetPixel(x, y, 128, 128, 128, 255);
        }
    }
    auto& image = Add<engine::Image>(*canvas, "Tinted", 100, 100, 800, 400);
    image.SetTexture(texture);
    image.SetColor({1, 0.5f, 0});
    RgbaImage frame = Render("tinted_image");
    ExpectColour(At(frame, 300, 300), 255, 128, 0, "white half times orange");
    ExpectColour(At(frame, 700, 300), 128, 64, 0, "grey half times orange");
    ExpectColour(At(frame, 950, 300), 25, 25, 25, "background beside it");
}

TEST_F(UiRenderTest, CanvasGroupAtHalfAlphaOverTheBackground) {
    auto& group = scene.CreateObject("Group", canvas).AddComponent<engine::CanvasGroup>();
    group.Transform().Stretch();
    group.SetAlpha(0.5f);
    Add<engine::Image>(group.GetGameObject(), "White", 100, 100, 400, 400).SetColor(Color::White());
    Add<engine::Image>(*canvas, "Outside", 600, 100, 400, 400).SetColor(Color::White());
    RgbaImage frame = Render("canvas_group_alpha");
    ExpectColour(At(frame, 300, 300), 140, 140, 140, "white at half alpha over dark grey");
    ExpectColour(At(frame, 800, 300), 255, 255, 255, "outside the group");
}

TEST_F(UiRenderTest, ThickMeshLine) {
    auto& line = Add<ThickLine>(*canvas, "Line", 0, 0, 1080, 1920);
    line.from = {100, 100};
    line.to = {900, 900};
    line.thickness = 60;
    line.SetColor({0, 0.5f, 1});
    RgbaImage frame = Render("thick_line");
    ExpectColour(At(frame, 500, 500), 0, 128, 255, "on the line");
    ExpectColour(At(frame, 515, 485), 0, 128, 255, "inside its thickness");
    ExpectColour(At(frame, 560, 440), 25, 25, 25, "beyond its thickness");
    ExpectColour(At(frame, 950, 950), 25, 25, 25, "past its end");
}

TEST_F(UiRenderTest, ScrollViewClipsItsContent) {
    auto& viewport = Add<engine::RectMask>(*canvas, "Viewport", 200, 600, 600, 600).GetGameObject();
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    // Content 1500 tall, anchored to the viewport's top: a yellow upper half and a cyan lower half.
    GameObject& content = scene.CreateObject("Content", &viewport);
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 1500});
    for (auto [name, low, colour] :
         {std::tuple{"Upper", 0.5f, Color(1, 1, 0)}, {"Lower", 0.0f, Color(0, 1, 1)}}) {
        GameObject& band = scene.CreateObject(name, &content);
        band.Transform().SetAnchors({0, low}, {1, low + 0.5f});
        band.AddComponent<engine::Image>().SetColor(colour);
    }
    scroll.SetContent(&content.Transform());

    RgbaImage top = Render("scroll_view_top");
    ExpectColour(At(top, 500, 900), 255, 255, 0, "the top of the content in the viewport");
    ExpectColour(At(top, 500, 560), 25, 25, 25, "content below the viewport is clipped");
    ExpectColour(At(top, 150, 900), 25, 25, 25, "nothing beside the viewport");

    scroll.SetVerticalNormalizedPosition(0);
    RgbaImage bottom = Render("scroll_view_bottom");
    ExpectColour(At(bottom, 500, 900), 0, 255, 255, "scrolled to the bottom of the content");
    ExpectColour(At(bottom, 500, 1240), 25, 25, 25, "content above the viewport is clipped");
}

// Ink inside a window-pixel column range, and how much of it is green.
struct Ink {
    int total = 0;
    int green = 0;
    int white = 0;
};

Ink CountInk(const RgbaImage& image, int x0, int x1) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            const uint8_t* p = image.At(x, y);
            if (std::max({p[0], p[1], p[2]}) < 128) {
                continue;
            }
            ++ink.total;
            ink.green += p[1] > 128 && p[0] < 100 && p[2] < 100;
            ink.white += p[0] > 128 && p[1] > 128 && p[2] > 128;
        }
    }
    return ink;
}

TEST_F(UiRenderTest, RichTextWithABoldRunAndAColouredRun) {
    auto& text = Add<engine::Text>(*canvas, "Text", 40, 800, 1000, 300);
    text.SetFontSize(200);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    text.SetColor(Color::White());
    text.SetText("<b>HH</b>HH<color=#00FF00>HH</color>");
    RgbaImage frame = Render("rich_text");
    // Six glyphs, six vertices each: split the line at each glyph's left edge.
    const auto& vertices = text.Mesh().Vertices();
    ASSERT_EQ(vertices.size(), 36u);
    auto left = [&](int glyph) {
        return int(text.Transform().TransformPoint(vertices[size_t(glyph) * 6].position.XY()).x);
    };
    const Ink bold = CountInk(frame, left(0), left(2));
    const Ink regular = CountInk(frame, left(2), left(4));
    const Ink coloured = CountInk(frame, left(4), Width);
    EXPECT_GT(regular.total, 100);
    EXPECT_GT(bold.total, regular.total * 6 / 5) << "bold strokes are heavier";
    EXPECT_EQ(bold.green + regular.green, 0);
    EXPECT_GT(regular.white, regular.total * 9 / 10);
    EXPECT_GT(coloured.green, coloured.total * 9 / 10);
    EXPECT_GT(coloured.total, regular.total / 2);
}

TEST_F(UiRenderTest, GlyphFromTheIconFont) {
    auto icons = scene.Service<engine::FontLibrary>().Get("FontAwesome");
    ASSERT_TRUE(icons);
    auto& icon = Add<engine::Text>(*canvas, "Heart", 340, 760, 400, 400);
    icon.SetFont(icons);
    icon.SetFontSize(300);
    icon.SetAlignment(engine::TextAnchor::MiddleCenter);
    icon.SetColor({1, 0.2f, 0.3f});
    icon.SetText("\xEF\x80\x84");  // U+F004, the heart
    RgbaImage frame = Render("icon_glyph");
    ASSERT_EQ(icon.Mesh().Vertices().size(), 6u);
    // Red ink, counted over the whole frame and inside the icon's rectangle on screen.
    const auto corners = icon.Transform().GetWorldCorners();  // screen pixels, from the bottom left
    int ink = 0;
    int inside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const uint8_t* p = frame.At(x, y);
            const bool red = p[0] > 200 && p[1] < 100 && p[2] < 120;
            const int up = Height - 1 - y;
            ink += red ? 1 : 0;
            inside += red && float(x) >= corners[0].x && float(x) < corners[2].x &&
                              float(up) >= corners[0].y && float(up) < corners[2].y
                          ? 1
                          : 0;
        }
    }
    // A filled heart 75 pixels across covers well over a thousand of them, all in its place; a missing glyph
    // draws nothing.
    EXPECT_GT(ink, 1500);
    EXPECT_EQ(inside, ink);
}

}  // namespace
