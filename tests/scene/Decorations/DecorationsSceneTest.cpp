/*
 * Puts the real game on a level's puzzle screen, places one decoration set under its background
 * object and steps time headless to see how the set behaves. The fixture's constructor does all of
 * that setup, so a test body only advances frames, counts pooled instances or rasterises pictures
 * in software. The parameterised tests run once per entry of the table of sets. A separate test
 * builds its own scene and checks what the game itself wires up: frame rate, background and cell
 * bursts. Scene shutdown comes before the game object and the harness are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/fx/Random.h"
#include "engine/platform/Application.h"
#include "engine/sdl/PngWriter.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "game/Effect/ParticleSizeController.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/GridBlock.h"
#include "game/Theme/ObjectSpawner.h"
#include "game/UI/GameBg.h"
#include "game/UI/ScreensManager.h"
#include "scene/BoardScene.h"
#include "scene/DecorationsScene.h"
#include "scene/GameScene.h"
#include "scene/ThemeScene.h"

namespace {

using scene::DecorationSet;

struct SetCase {
    DecorationSet set;
    // Matched exactly against the theme table, and used as the test-name suffix and in the PNG's
    // file name, so it must be unique and made of letters and digits.
    const char* name;  // also the theme's name
};

const SetCase Sets[] = {{DecorationSet::Autumn, "Autumn"},           {DecorationSet::Circles, "Circles"},
                        {DecorationSet::Connections, "Connections"}, {DecorationSet::Night, "Night"},
                        {DecorationSet::Phases, "Phases"},           {DecorationSet::Rain, "Rain"},
                        {DecorationSet::Underwater, "Underwater"},   {DecorationSet::Winter, "Winter"}};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetCase; without it failures would print the struct's raw bytes.
void PrintTo(const SetCase& c, std::ostream* out) {
    *out << c.name;
}

// Weighs the stored 8-bit values as they are, without linearising them, and ignores alpha. White
// gives 1 and pure green 0.7152.
float Luminance(const uint8_t* p) {
    return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
}

// The whole game on the puzzle screen of a level, under the background of one decoration set painted with
// its theme's colours.
class DecorationsSceneTest : public testing::TestWithParam<SetCase> {
  protected:
    DecorationsSceneTest() {
        engine::Log::SetEchoToStderr(false);
        const char* content = std::getenv("LW_CONTENT_DIR");
        game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
        // Seeded before the decorations exist, so that whatever they draw from this service
        // repeats from run to run.
        h.GetScene().Service<engine::Random>().Seed(11);
        h.Step();
        Ferlo::GamePlayController::Instance()->BeginLevel(12);
        Ferlo::ScreensManager::Instance()->ShowScreen("game");
        PaintThemeBackground();
        engine::GameObject& under = h.Find("Canvas/GameBg");
        decorations = &h.GetScene().Instantiate(scene::DecorationPrefab(GetParam().set), &under);
    }
    ~DecorationsSceneTest() override {
        h.GetScene().Shutdown();
        engine::Log::SetEchoToStderr(true);
    }

    void PaintThemeBackground() {
        const auto ids = scene::ThemeItemIds();
        // The position of the background's id in this list is also its index into each theme's
        // items, so both must keep the same order.
        const auto background = std::find_if(
            ids.begin(), ids.end(), [](const auto& id) { return id.id == scene::ThemeIds::Background; });
        for (const Bramwick::Theme& theme : scene::ThemeTable()) {
            if (theme.name == GetParam().name) {
                const engine::Gradient gradient = theme.themeItems[size_t(background - ids.begin())].gradient;
                h.Find<engine::Image>("Canvas/Background")
                    .SetTexture(engine::ShapeTextures::Paint(4, 256, "theme", [&](engine::Vector2 p) {
                        // Maps y of -128, 0 and 128 to 0, 0.5 and 1 along the gradient. The colour
                        // depends on y alone, so a texture 4 wide is enough.
                        return gradient.Evaluate(p.y / 256 + 0.5f);
                    }));
            }
        }
    }

    // Every instance the background's spawners have made so far.
    size_t Instances() const {
        size_t count = 0;
        for (auto* spawner : decorations->GetComponentsInChildren<Bramwick::ObjectSpawner>()) {
            // A spawner that has no pool yet counts as zero.
            count += spawner->spawnObjectPool ? spawner->spawnObjectPool->PoolObjects().size() : 0;
        }
        return count;
    }

    engine::RgbaImage Shot() {
        auto target = engine::SoftOffscreen::Create(1080, 1920);
        target->Renderer().Draw(h.Render());
        return target->Renderer().ReadPixels();
    }

    // Declared before the game so that it is destroyed after it.
    engine::Harness h;
    std::unique_ptr<scene::GameScene> game;
    engine::GameObject* decorations = nullptr;
};

TEST_P(DecorationsSceneTest, KeepsMovingForMinutesOnABoundedSetOfObjects) {
    h.StepSeconds(45, 1.0f / 30);
    // The limit further down leaves room for half as many again plus 4, in whole numbers: 20
    // settled instances allow 34, and a single one allows 5.
    const size_t settled = Instances();
    EXPECT_GT(settled, 0u);
    // Copied by value, so the frames stepped afterwards cannot alter it.
    const std::vector<engine::DrawVertex> before = h.Render().vertices;
    h.StepSeconds(90, 1.0f / 30);
    // Objects go back to their pools: later spawns reuse them instead of piling up new ones.
    EXPECT_LE(Instances(), settled * 3 / 2 + 4) << "after 45 s: " << settled;
    const std::vector<engine::DrawVertex>& after = h.Render().vertices;
    // The sizes are compared first, which keeps memcmp from reading past the shorter buffer.
    const bool same =
        after.size() == before.size() &&
        std::memcmp(after.data(), before.data(), after.size() * sizeof(engine::DrawVertex)) == 0;
    EXPECT_FALSE(same) << "the background still moves";
}

TEST_P(DecorationsSceneTest, IsCalmEnoughToPlayOverAndNeverTakesATap) {
    h.StepSeconds(30, 1.0f / 30);
    h.Step(2);
    const engine::RgbaImage with = Shot();
    ASSERT_TRUE(engine::PngWriter::Write(
        std::filesystem::path(LW_SCREENSHOT_DIR) / ("decorations_" + std::string(GetParam().name) + ".png"),
        with));

    // Nothing of the background answers the pointer, wherever it lands.
    auto& events = h.GetScene().Service<engine::EventSystem>();
    // Probes 20 columns by 32 rows, 640 points in all. Hitting nothing or hitting the game's own
    // controls is fine; only a graphic below the decorations fails.
    for (float x = 20; x < 1080; x += 53) {
        for (float y = 20; y < 1920; y += 61) {
            const engine::Graphic* hit = events.Raycast({x, y});
            EXPECT_FALSE(hit && hit->GetGameObject().IsChildOf(*decorations)) << x << ", " << y;
        }
    }

    // Against the same frame without it: a soft change of light, nowhere a glare.
    auto& group = *decorations->GetComponent<engine::CanvasGroup>();
    const float alpha = group.Alpha();
    // Hiding the set through its alpha leaves its objects active and in place, so the two pictures
    // differ only by what it paints.
    group.SetAlpha(0);
    // A frame of no time lays the scene out again without moving anything.
    h.Step(1, 0);
    const engine::RgbaImage without = Shot();
    group.SetAlpha(alpha);
    double total = 0;
    int glare = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const float change = std::fabs(Luminance(with.At(x, y)) - Luminance(without.At(x, y)));
            total += change;
            glare += change > 0.3f ? 1 : 0;
        }
    }
    // A double, so both shares below are real divisions. At 1080 x 1920 there are 2,073,600
    // pixels, and the glare limit comes to 10,368 of them.
    const double pixels = double(with.width) * with.height;
    EXPECT_LT(total / pixels, 0.03) << "mean change of luminance";
    EXPECT_LT(glare / pixels, 0.005) << "share of pixels brightened or darkened by more than 0.3";
}

INSTANTIATE_TEST_SUITE_P(Sets, DecorationsSceneTest, testing::ValuesIn(Sets),
                         [](const testing::TestParamInfo<SetCase>& info) {
                             return std::string(info.param.name);
                         });

// The game puts its frame-rate target and its background fitting in place, and every board cell's burst
// fits its box to the cell.
TEST(EffectsInTheGame, TheGameSetsItsFrameRateFitsItsBackgroundAndItsCellBursts) {
    engine::Log::SetEchoToStderr(false);
    engine::Harness h;
    // Cleared first, so the 60 expected below can only come from building and stepping the game.
    h.GetScene().Service<engine::Application>().SetTargetFrameRate(0);
    const char* content = std::getenv("LW_CONTENT_DIR");
    auto game = scene::BuildGameScene(h.GetScene(), {content ? content : "content"});
    h.Step();
    EXPECT_EQ(h.GetScene().Service<engine::Application>().TargetFrameRate(), 60);
    EXPECT_EQ(Ferlo::ScreensManager::Instance()->gameBG.Get(), &h.Find<Ferlo::GameBg>("Canvas/GameBg"));

    engine::GameObject& cell = h.GetScene().Instantiate(scene::BoardCellPrefab(200), &h.Find("Canvas"));
    auto& block = *cell.GetComponent<Ferlo::GridBlock>();
    auto* fit = block.ps->GetComponent<Ferlo::ParticleSizeController>();
    ASSERT_NE(fit, nullptr);
    // The fitter sits on the burst's own object and must also refer to that same particle system,
    // or it would resize another one.
    EXPECT_EQ(fit->particleSystem.Get(), block.ps.Get());
    h.GetScene().Shutdown();
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
