/*
 * Drives the game through taps on its own buttons and checks one purchase in four places: the coin
 * counter, the theme manager, the save file and the look of the game screen. The fixture's harness
 * `h` finds objects, taps them and steps time, while the singletons supply the state to compare
 * with. One data directory serves two runs, so what the second run knows of the purchase has to
 * come from disk. The steps depend on each other: the coins pay for the theme, and the theme must
 * be active before the game screen is checked.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameSceneFixture.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LettersCircle.h"
#include "game/Theme/ThemeListItem.h"
#include "game/Theme/ThemeManager.h"
#include "game/Theme/ThemeScreen.h"
#include "game/UI/DrawLine.h"
#include "game/UI/ScreensManager.h"
#include "scene/ThemeScene.h"

namespace e2e {
namespace {

using Bramwick::ThemeManager;

// A player buys a theme with the coins they start with, plays in it, quits and finds it again.
class ThemePurchaseTest : public GameSceneFixture {
  protected:
    static constexpr int Circles = 2;  // on the list's second row, 500 coins

    std::string CurrentScreen() { return Ferlo::ScreensManager::Instance()->CurrentScreenId(); }
    ThemeManager& Themes() { return *ThemeManager::Instance(); }
    Ferlo::GamePlayController& Controller() { return *Ferlo::GamePlayController::Instance(); }
    const Bramwick::ThemeItem& CirclesItem(const char* id) {
        // The lookup gives a pointer into `ids`, so subtracting the start of the array yields an
        // index, which is then used in the theme's `themeItems`. Both lists must keep the same
        // order, and the id must be one of `ids`, as nothing checks the result.
        const auto position = static_cast<size_t>(Themes().GetItemIDById(id) - Themes().ids.data());
        return Themes().Themes()[Circles].themeItems[position];
    }
    void TapAndWait(const engine::GameObject& object) {
        h->Tap(object);
        h->StepSeconds(0.8f);
    }
    // What the player sees of the theme on the game screen: the background, the found-cell colour, the line.
    void ExpectTheGameInCircles() {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(CurrentScreen(), "game");
        EXPECT_EQ(h->Find("Canvas/Background").GetComponent<engine::Image>()->GetSprite(),
                  CirclesItem(scene::ThemeIds::Background).image);
        const engine::Color fill = CirclesItem(scene::ThemeIds::CellFill).color;
        EXPECT_EQ(Controller().lettersWheel->line->Color(), fill);
        // Counted so that a board without cells cannot pass by skipping the loop's checks; null
        // entries are passed over.
        int cells = 0;
        for (const auto& row : Controller().wordBoardGrid->wordBoardCells) {
            for (const Ferlo::GridBlock* cell : row) {
                if (cell) {
                    ++cells;
                    EXPECT_EQ(cell->bgImg->Color(), fill);
                }
            }
        }
        EXPECT_GT(cells, 0);
    }
};

TEST_F(ThemePurchaseTest, BuysAThemeSeesItInTheGameAndKeepsItAfterARestart) {
    engine::TempDirectory home("lw-theme-purchase");
    const std::filesystem::path data = home.Path() / "data";
    Start(data);
    h->StepSeconds(1);
    ASSERT_EQ(CurrentScreen(), "main");
    // Exactly the price of the theme, so the purchase must leave 0.
    ASSERT_EQ(Controller().Coins, 500);

    TapAndWait(h->Find("ThemesButton"));
    ASSERT_EQ(CurrentScreen(), "themeScreen");
    // Takes the card by theme index, which holds only while the list shows themes in the manager's
    // order; the name check below confirms it.
    engine::GameObject& card = *h->Find("Canvas/Screens/ThemeScreen/Scroll/Content").Children()[Circles];
    ASSERT_EQ(card.GetComponent<Bramwick::ThemeListItem>()->themeNameText->GetText(), "Circles");
    TapAndWait(card);
    TapAndWait(h->Find("UnlockButton"));
    EXPECT_EQ(Controller().Coins, 0);
    EXPECT_EQ(h->Find("Canvas/TopBar/SafeArea/Bar/Coins/Amount").GetComponent<engine::Text>()->GetText(),
              "0");
    EXPECT_EQ(Themes().ActiveThemeIndex(), Circles);
    {
        // On disk at once, the spend with the unlock: a game that dies now keeps both.
        std::ifstream in(data / "save.json");
        // With exceptions off, a missing or broken file gives a discarded value, which fails the
        // `is_object` assertion instead of throwing.
        const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["game"]["coins"], 0);
        EXPECT_EQ(saved["theme_manager"]["unlocked_themes"], nlohmann::json::array({"Circles"}));
    }

    TapAndWait(h->Find("BackButton"));
    ASSERT_EQ(CurrentScreen(), "main");
    TapAndWait(h->Find("PlayButton"));
    ExpectTheGameInCircles();

    Quit();
    // A new harness on the same directory stands for the next launch.
    h = std::make_unique<engine::Harness>();
    Start(data);
    h->StepSeconds(1);
    EXPECT_EQ(Themes().ActiveThemeIndex(), Circles);
    EXPECT_FALSE(Themes().IsThemeLocked(Circles));
    EXPECT_EQ(Controller().Coins, 0);
    // Goes straight to play without opening the theme screen, so the restored theme must apply by
    // itself.
    TapAndWait(h->Find("PlayButton"));
    ExpectTheGameInCircles();
}

}  // namespace
}  // namespace e2e
