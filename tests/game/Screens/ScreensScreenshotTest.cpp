#include <any>
#include <vector>

#include "GameScreensFixture.h"
#include "engine/ui/Button.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/Popup.h"
#include "game/UI/GameUIController.h"
#include "game/UI/ScreensManager.h"
#include "scene/ScreensScene.h"

namespace Ferlo {
namespace {

using testsupport::GamePicture;
using testsupport::ScreenPicture;

// The screens a player sees around the puzzle, checked for what each must show.
class ScreensScreenshotTest : public GameScreensFixture {
  protected:
    // The light face of the top bar's settings button, above its icon: on every screen, under every popup.
    engine::Vector2 SettingsButtonFace() const {
        return ScreenPicture::PointIn(Parts().settingsButton->GetGameObject(), 0.5f, 0.9f);
    }
    // Finds the child by name and dereferences it, so it may be used only on popups that have a
    // "Panel".
    engine::GameObject& PanelOf(const Popup& popup) const { return *popup.GetGameObject().Find("Panel"); }
};

TEST_F(ScreensScreenshotTest, HomePackListLevelList) {
    Start();
    CompleteLevelsUpTo(30);
    GameUIController::Instance()->UpdateGameUI();
    h->StepSeconds(0.5f);
    const GamePicture home = Screenshot("home");
    home.ExpectButton(Parts().playButton->GetGameObject(),
                      GameUIController::Instance()->playBtnText->GetGameObject(), ScreenPicture::White);
    home.ExpectButton(Parts().levelsButton->GetGameObject(), Parts().levelsButton->GetGameObject(),
                      ScreenPicture::Dark);

    h->Tap(Parts().levelsButton->GetGameObject());
    h->StepSeconds(1.0f);
    Screenshot("pack_list_at_the_players_chapter");
    // The list opens at the fourth chapter; dragged back down, it shows the first ones too.
    const engine::RectTransform& view = *GameUIController::Instance()->packsListContainer->Parent();
    const engine::Vector2 middle = engine::Harness::CenterOf(view.GetGameObject());
    h->DragThrough({middle, middle - engine::Vector2{0, 900}});
    h->StepSeconds(1.5f);
    const GamePicture packs = Screenshot("pack_list");
    // Chapters of 5, 10, 10, 15 and 15 levels: three done, the fourth next, the fifth locked.
    const std::vector<ChapterUI*> rows = ChapterRows();
    ASSERT_GE(rows.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        packs.ExpectChapterRow(*rows[i], i < 3    ? GamePicture::Chapter::Completed
                                         : i == 3 ? GamePicture::Chapter::Next
                                                  : GamePicture::Chapter::Locked);
    }
    EXPECT_GT(packs.Unlike(*rows[0]->completeIc, *rows[3]->startIc, ScreenPicture::White), 0.05f)
        << "a done chapter's tick looks like the next one's play mark";

    // The fourth chapter holds levels 26 to 40: five done, the next one marked, the rest locked.
    h->Tap(rows[3]->GetGameObject());
    h->StepSeconds(1.0f);
    const GamePicture levels = Screenshot("level_list");
    const std::vector<LevelPrev*> tiles = LevelTiles();
    ASSERT_EQ(tiles.size(), 15u);
    for (size_t i = 0; i < 9; ++i) {
        levels.ExpectLevelTile(*tiles[i], i <= 5);
    }
}

TEST_F(ScreensScreenshotTest, LevelCompleteMidAnimationAndNotEnoughCoins) {
    Start();
    ASSERT_TRUE(Controller().BeginLevel(3));
    ScreensManager::Instance()->ShowScreen("game");
    h->StepSeconds(0.6f);
    // The puzzle with nothing over it. It must be taken before the first popup opens, because the
    // popup pictures below are compared with it.
    const GamePicture puzzle(h->Render());
    // A point on the puzzle for the popup checks, taken once while the wheel is in plain view.
    const engine::Vector2 wheel = engine::Harness::CenterOf(Controller().lettersWheel->GetGameObject());

    PopsManager::Instance()->ShowPop("not_enough_coins");
    h->StepSeconds(0.6f);
    const GamePicture coins = Screenshot("not_enough_coins");
    coins.ExpectPopupOver(puzzle, PanelOf(*PopsManager::Instance()->GetPopById("not_enough_coins")),
                          {SettingsButtonFace(), wheel});
    const engine::GameObject& ok =
        *PanelOf(*PopsManager::Instance()->GetPopById("not_enough_coins")).Find("OkButton");
    coins.ExpectButton(ok, ok, ScreenPicture::White);
    // Closed and given time to go, so that the next popup is pictured over the puzzle alone and
    // not over this one.
    PopsManager::Instance()->CloseActivePop();
    h->StepSeconds(0.6f);

    PopsManager::Instance()->ShowPop("RateUs");
    h->StepSeconds(0.6f);
    const GamePicture rate = Screenshot("rate_us");
    rate.ExpectPopupOver(puzzle, PanelOf(*PopsManager::Instance()->GetPopById("RateUs")),
                         {SettingsButtonFace(), wheel});
    const engine::GameObject& rateButton =
        *PanelOf(*PopsManager::Instance()->GetPopById("RateUs")).Find("RateButton");
    rate.ExpectButton(rateButton, rateButton, ScreenPicture::White);
    PopsManager::Instance()->CloseActivePop();
    h->StepSeconds(0.6f);
    // Closed, the popups leave the game as it was.
    const GamePicture closed(h->Render());
    // Allows a small colour difference of 8, so the button has to look as before without matching
    // to the last bit.
    EXPECT_TRUE(ScreenPicture::Near(closed.At(SettingsButtonFace()), puzzle.At(SettingsButtonFace()), 8));

    // A copy of the level being played, handed to the popup with made-up results, so the level
    // need not be solved first.
    CurrentLevel level = *Controller().CurrentActiveLevel;
    const int balance = Controller().Coins;
    // The values are read by position and have mixed types, so their order and types must match
    // what the popup expects. The two last numbers set the balance 30 apart.
    PopsManager::Instance()->ShowPop(
        "level_complete", {level, false, 40, 12, 0, balance, balance, 3, balance, balance + 30, false});
    h->StepSeconds(1.0f);
    const GamePicture complete = Screenshot("level_complete_mid");
    const LevelFinishPop& pop = *Parts().levelComplete;
    complete.ExpectPopupOver(puzzle, *pop.GetGameObject().Find("Panel"), {SettingsButtonFace()});
    // Counting up: the points, white on their pill, and the next level's button.
    EXPECT_GT(complete.Share(pop.pointsTxt->GetGameObject(), ScreenPicture::White), 0.05f)
        << pop.pointsTxt->GetText();
    // The button is found through the game, but its label comes from the popup, so the two must
    // belong together on screen.
    complete.ExpectButton(*game->PlayNextButton(), pop.nextLevelBtnTxt->GetGameObject(),
                          ScreenPicture::White);
}

}  // namespace
}  // namespace Ferlo
