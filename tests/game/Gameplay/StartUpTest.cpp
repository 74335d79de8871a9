/*
 * Starts the game for each test and checks that its parts are connected: the controller with the
 * save manager, the coin display, the boards and the wheel, the theme with the colours shown, and
 * level starts with ad loading. The theme tests first switch the active theme and then call
 * LoadThemeColorAndImg, which carries the new colours to packs and effects.
 */
#include "GameplayFixture.h"
#include "engine/ui/Text.h"
#include "game/Admob/AdmobManager.h"
#include "game/Manager/CoinManager.h"
#include "game/Save/SaveDataManager.h"
#include "game/Theme/ThemeItem.h"
#include "game/Theme/ThemeManager.h"
#include "game/UI/DrawLine.h"

namespace Ferlo {
namespace {

class StartUp : public GameplayFixture {
  protected:
    void SetUp() override {
        WriteContent(StandardPacks());
        Start();
    }

    // Looks the colour up on each call, so after SetActiveTheme it gives the new theme's colour
    // and not the one from the start.
    engine::Color ThemeCellColour() {
        return Bramwick::ThemeManager::Instance()->GetThemeItem("cell-fill-color")->color;
    }
};

TEST_F(StartUp, ControllerIsWiredSavedAndShowsTheBalance) {
    const std::vector<ISaveAble*> saveables = SaveDataManager::Instance()->Saveables();
    // Compares addresses, so only this very controller counts as registered.
    EXPECT_NE(std::find(saveables.begin(), saveables.end(), &Controller()), saveables.end());
    EXPECT_EQ(Controller().SaveID(), "game");
    EXPECT_EQ(CoinManager::Instance()->coinsAmount->GetText(), "500");
    EXPECT_TRUE(Controller().wordBoardGrid->cellPlacementPool.has_value()) << "the boards are initiated";
    EXPECT_TRUE(Controller().lettersWheel->letterUIPool.has_value()) << "the wheel is initialised";
    EXPECT_EQ(Controller().packInfos.size(), 1u);
    EXPECT_EQ(Controller().packInfos[0].categoryDatas[0].LevelDatas.size(), 3u);
}

TEST_F(StartUp, ThemeColourTintsThePacksTheWheelAndTheGrid) {
    EXPECT_EQ(Controller().packInfos[0].packColor, ThemeCellColour());
    Bramwick::ThemeManager& themes = *Bramwick::ThemeManager::Instance();
    // The test switches to index 1, so it stops here if there is no second theme.
    ASSERT_GT(themes.themes.size(), 1u);
    themes.SetActiveTheme(1);
    Controller().LoadThemeColorAndImg();
    EXPECT_EQ(Controller().packInfos[0].packColor, ThemeCellColour());
    Begin(1);
    Swipe("SEA");
    StepSeconds(1);
    EXPECT_EQ(Cell(0, 0)->bgImg->Color().r, ThemeCellColour().r) << "found cells take the theme's colour";
}

TEST_F(StartUp, ThemeStreakColoursReachTheStreakEffects) {
    Bramwick::ThemeManager& themes = *Bramwick::ThemeManager::Instance();
    ASSERT_GT(themes.themes.size(), 1u);
    themes.SetActiveTheme(1);
    Controller().LoadThemeColorAndImg();
    const engine::Gradient& streak = themes.GetThemeItem("continue-finding-word-effect")->gradient;
    // Both effects are compared at both ends of the gradient, as a match at one end could hide a
    // wrong or reversed one.
    for (const auto& effect : {Controller().lianXuFindingPartical, Controller().floatDotPartical}) {
        EXPECT_EQ(effect->startColor.Evaluate(0), streak.Evaluate(0)) << effect->GetGameObject().Name();
        EXPECT_EQ(effect->startColor.Evaluate(1), streak.Evaluate(1)) << effect->GetGameObject().Name();
    }
}

TEST_F(StartUp, RewardedVideoIsPreloadedFromLevelFiveOn) {
    AdmobManager& ads = *AdmobManager::Instance();
    Begin(4);
    // Half a second gives a request time to show, so a null ad means that level 4 asked for none.
    StepSeconds(0.5f);
    EXPECT_EQ(ads.rewardedAd, nullptr);
    // Level 5 does not exist here: asking for it is enough.
    EXPECT_FALSE(Controller().BeginLevel(5));
    StepSeconds(0.5f);
    EXPECT_NE(ads.rewardedAd, nullptr);
}

}  // namespace
}  // namespace Ferlo
