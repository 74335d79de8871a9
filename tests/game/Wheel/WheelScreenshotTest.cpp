#include <filesystem>
#include <string>

#include "WheelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/GamePicture.h"

namespace {

using engine::Vector2;
using testsupport::GamePicture;
using testsupport::ScreenPicture;

// The wheel drawn headless through the real renderer and checked for what the player must see; the pictures
// are also kept as PNGs under the build directory for a person to look at.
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
    }

    GamePicture Shoot(const char* name) {
        h.Step();
        GamePicture picture(h.Render());
        EXPECT_TRUE(picture.Save(std::filesystem::path(LW_RENDER_OUT_DIR) / name));
        return picture;
    }
};

TEST_F(WheelScreenshotTest, SixLettersMidDragWithTheLine) {
    Setup("PLANET");
    DragOver({0, 1, 2, 3});
    // The finger has moved on towards the centre: the tail follows it.
    const Vector2 finger = Vector2::Lerp(LetterPoint(3), WheelCentre(), 0.55f);
    h.Drag(finger);
    const GamePicture picture = Shoot("wheel_6_letters_mid_drag.png");

    // P, L, A and N are selected, E and T are not; the line joins the four and trails to the finger in the
    // pack colour.
    for (size_t i = 0; i < 6; ++i) {
        picture.ExpectLetter(Letter(i), i < 4);
    }
    const ScreenPicture::Rgb line = ScreenPicture::Rgb::Of(PackColor);
    for (size_t i = 0; i + 1 < 4; ++i) {
        picture.ExpectLine(GamePicture::EdgeOf(Letter(i), LetterPoint(i + 1)),
                           GamePicture::EdgeOf(Letter(i + 1), LetterPoint(i)), line);
    }
    picture.ExpectLine(GamePicture::EdgeOf(Letter(3), finger), finger, line);
    // The pill above the wheel spells them, white on the pack colour.
    EXPECT_EQ(display->selectTxt->GetText(), "PLAN");
    picture.ExpectButton(display->bg->GetGameObject(), display->selectTxt->GetGameObject(),
                         ScreenPicture::White);
    h.Release();
}

TEST_F(WheelScreenshotTest, IdleWheelWithItsButtons) {
    Setup("STREAM");
    parts.extraWordBtn->SetNum(3);
    const GamePicture picture = Shoot("wheel_6_letters_idle.png");
    // A light disc with six dark letters on it, none selected.
    EXPECT_GT(picture.At(WheelCentre()).Brightness(), 200);
    for (size_t i = 0; i < 6; ++i) {
        picture.ExpectLetter(Letter(i), false);
    }
    // The two side buttons are light discs with dark icons; the extra-word button shows its count.
    for (engine::GameObject* button :
         {&parts.shuffleButton->GetGameObject(), &parts.extraWordBtn->GetGameObject()}) {
        picture.ExpectButton(*button, *button, ScreenPicture::Dark);
    }
    EXPECT_EQ(parts.extraWordBtn->numTxt->GetText(), "3");
    EXPECT_GT(picture.Share(parts.extraWordBtn->numTxt->GetGameObject(), ScreenPicture::White), 0.05f);
}

TEST_F(WheelScreenshotTest, ExtraWordExplanation) {
    Setup("STREAM");
    parts.extraWordBtn->GetGameObject().SetActive(false);
    const GamePicture before(h.Render());
    DragOver({4, 3, 0});
    h.Release();
    display->SetIfIsExtraWord(parts.extraWordBtn->Transform());
    h.StepSeconds(1.2f);
    const GamePicture picture = Shoot("wheel_extra_word_panel.png");
    // The panel is white over the dimmed wheel, and says what it is about.
    const engine::GameObject& panel = display->hintFindExtraWordTEXT->GetGameObject();
    picture.ExpectPopupOver(before, panel, {WheelCentre(), LetterPoint(1)});
    EXPECT_GT(picture.Share(panel, ScreenPicture::Dark), 0.01f) << "the explanation's words";
    const engine::GameObject& proceed = h.Find("ContinueButton");
    picture.ExpectButton(proceed, proceed, ScreenPicture::White);
}

}  // namespace
