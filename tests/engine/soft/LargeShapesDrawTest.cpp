#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int Width = 1080;
constexpr int Height = 1920;

// The scene's shapes drawn through the software renderer at full size (one reference unit is one pixel),
// once the shared atlas page has filled far down: a shape stretched over much of the screen, sampled far
// into the page, must come out as itself.
class LargeShapesDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        target = engine::SoftOffscreen::Create(Width, Height);
        ASSERT_TRUE(target);
        scene.GetDisplay().SetSize(Width, Height);
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& background = Add(*canvas, "Background", {0, 0}, {Width, Height});
        background.SetColor(Color::Black());
    }

    // An image in reference units from the bottom left of the screen.
    engine::Image& Add(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
        GameObject& o = scene.CreateObject(name, &parent);
        auto& t = o.Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition(position);
        t.SetSizeDelta(size);
        return o.AddComponent<engine::Image>();
    }

    // Tiny discs of many sizes, drawn under everything else, so that what is placed on the page next lands
    // far from its top left corner.
    void FillThePage() {
        auto& shapes = scene.Service<engine::ShapeTextures>();
        for (int size = 90; size <= 128; ++size) {
            Add(*canvas, "Filler", {0, 0}, {2, 2}).SetTexture(shapes.Disc(size));
        }
    }

    const uint8_t* Render() {
        scene.Frame(1.0f / 60, &draw);
        target->Renderer().Draw(draw);
        frame = target->Renderer().ReadPixels();
        return frame.pixels.data();
    }

    // The pixel at a point given in pixels from the bottom left.
    const uint8_t* At(int x, int y) const { return frame.At(x, Height - 1 - y); }

    engine::Scene scene;
    engine::DrawData draw;
    engine::RgbaImage frame;
    std::unique_ptr<engine::SoftOffscreen> target;
    GameObject* canvas = nullptr;
};

TEST_F(LargeShapesDrawTest, StretchedPanelsAndGlowsDrawAsThemselvesAfterThePageHasFilled) {
    FillThePage();
    auto& shapes = scene.Service<engine::ShapeTextures>();
    auto& panel = Add(*canvas, "Panel", {20, 20}, {1040, 1880});
    panel.SetSprite(shapes.RoundedPanel(40));
    panel.SetType(engine::Image::Type::Sliced);
    panel.SetColor({0.8f, 0.2f, 0.2f});
    Add(*canvas, "Glow", {90, 510}, {900, 900}).SetTexture(shapes.Glow(256));
    auto& disc = Add(*canvas, "Disc", {900, 1700}, {120, 120});
    disc.SetTexture(shapes.Disc(89));
    disc.SetColor({0.2f, 0.2f, 0.8f});
    ASSERT_NE(Render(), nullptr);

    const engine::Texture* page = scene.Service<engine::FontLibrary>().SharedAtlas()->Page().get();
    ASSERT_EQ(disc.MainTexture()->Page(), page) << "a shape drawn at its own size shares the page";
    ASSERT_GE(disc.MainTexture()->PageY(), 400) << "and lands far from the page's corner";
    struct Probe {
        const char* what;
        int x, y;
        int r, g, b;
    };
    const Probe probes[] = {
        {"the panel's middle, stretched over the screen", 540, 1600, 204, 51, 51},
        {"the panel near its left edge", 70, 300, 204, 51, 51},
        {"the glow's bright centre over the panel", 540, 960, 255, 255, 255},
        {"the small disc drawn from the page", 960, 1760, 51, 51, 204},
    };
    for (const Probe& p : probes) {
        const uint8_t* pixel = At(p.x, p.y);
        EXPECT_NEAR(pixel[0], p.r, 6) << p.what;
        EXPECT_NEAR(pixel[1], p.g, 6) << p.what;
        EXPECT_NEAR(pixel[2], p.b, 6) << p.what;
    }
}

}  // namespace
