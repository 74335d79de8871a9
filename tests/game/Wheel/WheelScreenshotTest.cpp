#include <filesystem>
#include <memory>

#include "WheelFixture.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vector2;

// The wheel drawn headless, mid-drag, into a PNG under the build directory for a person to look at.
class WheelScreenshotTest : public WheelFixture {
  protected:
    void SetUp() override {
        Build();
        // Something like a theme's background behind the wheel.
        engine::GameObject& background =
            h.GetScene().CreateObject("Background", h.GetScene().FindObject("Canvas"));
        background.Transform().Stretch();
        background.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x2B4C7E));
        background.SetAsFirstSibling();
        target = engine::SdlOffscreen::Create(1080, 1920);
        ASSERT_TRUE(target);
    }

    engine::RgbaImage Shoot(const char* name) {
        h.Step();
        target->Renderer().Draw(h.Render());
        engine::RgbaImage image = target->Renderer().ReadPixels();
        engine::PngWriter::Write(std::filesystem::path(LW_RENDER_OUT_DIR) / name, image);
        return image;
    }

    // The pixel at a screen point (origin bottom left).
    static const uint8_t* At(const engine::RgbaImage& image, Vector2 p) {
        return image.At(int(p.x), image.height - 1 - int(p.y));
    }

    std::unique_ptr<engine::SdlOffscreen> target;
};

TEST_F(WheelScreenshotTest, SixLettersMidDragWithTheLine) {
    Setup("PLANET");
    DragOver({0, 1, 2, 3});
    // The finger has moved on towards the centre: the tail follows it.
    h.Drag(Vector2::Lerp(LetterPoint(3), WheelCentre(), 0.55f));
    engine::RgbaImage image = Shoot("wheel_6_letters_mid_drag.png");

    // Halfway between two selected letters the line shows in the pack colour.
    const uint8_t* onLine = At(image, Vector2::Lerp(LetterPoint(1), LetterPoint(2), 0.5f));
    EXPECT_NEAR(onLine[0], PackColor.r * 255, 6);
    EXPECT_NEAR(onLine[1], PackColor.g * 255, 6);
    EXPECT_NEAR(onLine[2], PackColor.b * 255, 6);
    // An unselected letter's disc stays light.
    const uint8_t* besideLetter = At(image, LetterPoint(5) + Vector2{0, 60});
    EXPECT_GT(besideLetter[0], 200);
    h.Release();
}

TEST_F(WheelScreenshotTest, IdleWheelWithItsButtons) {
    Setup("STREAM");
    parts.extraWordBtn->SetNum(3);
    engine::RgbaImage image = Shoot("wheel_6_letters_idle.png");
    // The two side buttons are light discs with dark icons.
    for (engine::GameObject* button :
         {&parts.shuffleButton->GetGameObject(), &parts.extraWordBtn->GetGameObject()}) {
        const uint8_t* edge = At(image, engine::Harness::CenterOf(*button) + Vector2{-50, 0});
        EXPECT_GT(edge[0], 200) << button->Name();
    }
}

TEST_F(WheelScreenshotTest, ExtraWordExplanation) {
    Setup("STREAM");
    parts.extraWordBtn->GetGameObject().SetActive(false);
    DragOver({4, 3, 0});
    h.Release();
    display->SetIfIsExtraWord(parts.extraWordBtn->Transform());
    h.StepSeconds(1.2f);
    engine::RgbaImage image = Shoot("wheel_extra_word_panel.png");
    // The panel is white over the dimmed screen.
    const uint8_t* panel =
        At(image, engine::Harness::CenterOf(*h.GetScene().FindObject("HintFindExtraWord")));
    EXPECT_GT(panel[0], 240);
}

}  // namespace
