#include <filesystem>
#include <memory>

#include "GameplayFixture.h"
#include "engine/sdl/PngWriter.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/ui/Image.h"

namespace Ferlo {
namespace {

using Kind = scene::GameScreen::HintKind;

// The game screen drawn headless while the controller's own animations run (hint markers, letters flying
// into the grid, the streak lights), into PNGs under the build directory for a person to look at.
class GameplayScreenshot : public GameplayFixture {
  protected:
    void SetUp() override {
        WriteContent(StandardPacks());
        Start();
        engine::GameObject& background =
            h().GetScene().CreateObject("Background", h().GetScene().FindObject("Canvas"));
        background.Transform().Stretch();
        background.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x23386A));
        background.SetAsFirstSibling();
        target = engine::SoftOffscreen::Create(1080, 1920);
        ASSERT_TRUE(target);
    }

    engine::RgbaImage Shoot(const char* name) {
        target->Renderer().Draw(h().Render());
        engine::RgbaImage image = target->Renderer().ReadPixels();
        engine::PngWriter::Write(std::filesystem::path(LW_RENDER_OUT_DIR) / name, image);
        return image;
    }

    static const uint8_t* At(const engine::RgbaImage& image, engine::Vector2 p) {
        return image.At(int(p.x), image.height - 1 - int(p.y));
    }

    std::unique_ptr<engine::SoftOffscreen> target;
};

TEST_F(GameplayScreenshot, HintMarkersOnTheirWayToTheGrid) {
    Begin(1);
    Swipe("SEA");
    Swipe("ATE");
    StepSeconds(0.6f);
    TapHint(Kind::Multiple);
    StepSeconds(0.35f);
    engine::RgbaImage image = Shoot("gameplay_hint_markers.png");
    // Halfway there, each marker's star is bright against the background.
    const engine::Vector3 marker = Controller().hintParticals[0]->Position();
    const uint8_t* centre = At(image, {marker.x, marker.y});
    EXPECT_GT(centre[0], 200);
    EXPECT_GT(centre[1], 180);
}

TEST_F(GameplayScreenshot, LettersFlyingIntoTheirCellsWithTheStreakLights) {
    Begin(1);
    Swipe("SEA");
    Swipe("TEA");
    StepSeconds(0.15f);
    Shoot("gameplay_letters_flying.png");
    EXPECT_FALSE(FlyingLetters().empty());
}

}  // namespace
}  // namespace Ferlo
