#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Entity/CategoryData.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/LevelPrev.h"
#include "game/UI/ScreensManager.h"

namespace e2e {
namespace {

using Ferlo::GamePlayController;

// A new player, headless, through pointer input only (and the back key): the whole play loop of the first
// chapter (its guides passed as a player passes them), the selection screens, a replay, and a restart that
// comes back where the player left.
class NewPlayerTest : public GameSceneFixture {
  protected:
    GamePlayController& Controller() { return *GamePlayController::Instance(); }
    std::string CurrentScreen() { return Ferlo::ScreensManager::Instance()->CurrentScreenId(); }
    Ferlo::LevelFinishPop& Popup() { return *game->ScreenParts().levelComplete; }
    bool PopupShowing() { return Popup().IsShowing(); }
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        h->Tap(button->GetGameObject());
    }

    std::string ButtonText(engine::Button* button) {
        auto* text = button->GetGameObject().GetComponentInChildren<engine::Text>();
        return text ? text->GetText() : "";
    }

    int CoinCells() {
        int coins = 0;
        for (const auto& row : Controller().wordBoardGrid->wordBoardCells) {
            for (const Ferlo::GridBlock* cell : row) {
                coins += cell && cell->HasCoin ? 1 : 0;
            }
        }
        return coins;
    }

    std::vector<Ferlo::ChapterUI*> ShownChapterRows() {
        std::vector<Ferlo::ChapterUI*> rows;
        for (Ferlo::ChapterUI* row : h->GetScene().FindObjectsOfType<Ferlo::ChapterUI>()) {
            if (row->GetGameObject().ActiveInHierarchy()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static bool Shown(const engine::Handle<engine::GameObject>& mark) { return mark && mark->ActiveSelf(); }
};

TEST_F(NewPlayerTest, PlaysTheFirstChapterBrowsesReplaysAndComesBack) {
    // Outlives both runs of the game.
    engine::TempDirectory home("lw-new-player");
    const std::filesystem::path data = home.Path() / "never-created";
    Start(data);
    h->StepSeconds(1);
    ASSERT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(ButtonText(game->ScreenParts().playButton), "PLAY LEVEL 1");
    const int startCoins = Controller().Coins;

    // Levels 1 to 5, the first chapter: the popup one second after the last word, with the level's points,
    // the chapter bar one level further and the coins counted into the top bar.
    Tap(game->ScreenParts().playButton);
    h->StepSeconds(1);
    int expectedCoins = startCoins;
    int expectedPoints = 0;
    const Ferlo::CategoryData& chapter = Controller().packInfos[0].categoryDatas[0];
    ASSERT_EQ(chapter.levelFilesNum, 5);
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        ASSERT_EQ(CurrentScreen(), "game");
        ASSERT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, number);
        const Ferlo::LevelInfo& level = *Controller().CurrentActiveLevel->levelData;
        expectedCoins += 10 * CoinCells();
        expectedPoints += int(level.LetterStr().size()) * int(std::nearbyint(std::sqrt(float(number))));
        if (number == 5) {
            expectedCoins += 10 * chapter.awardedCoins;
        }
        // The first four levels teach; their free hints pay what their cells carry, like a word.
        PassGuides();
        FormAllWords();
        EXPECT_EQ(Controller().LastCompletedLevelNumber, number);
        EXPECT_FALSE(PopupShowing()) << "the popup waits one second";
        h->StepSeconds(0.8f);
        ASSERT_TRUE(PopupShowing());
        h->StepSeconds(4);  // the count-up, the bar and the coin flights
        EXPECT_EQ(Controller().GamePoints, expectedPoints);
        EXPECT_EQ(Popup().pointsTxt->GetText(), std::to_string(expectedPoints));
        EXPECT_FLOAT_EQ(Popup().chapterScheduleSlider->Value(),
                        Ferlo::LevelFinishPop::ChapterBarPosition(number, 5));
        EXPECT_EQ(Controller().Coins, expectedCoins);
        EXPECT_EQ(game->ScreenParts().coinManager->coinsAmount->GetText(), std::to_string(expectedCoins));
        ASSERT_NE(game->PlayNextButton(), nullptr);
        h->Tap(*game->PlayNextButton());
        h->StepSeconds(1);
    }
    ASSERT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, 6);

    // The back key from the game goes home, and home is the bottom of the back stack.
    h->PressBack();
    h->StepSeconds(1);
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_TRUE(Ferlo::ScreensManager::Instance()->backStack.empty());

    // The pack list: the first chapter complete, the second playable, every later one locked.
    Tap(game->ScreenParts().levelsButton);
    h->StepSeconds(1);
    ASSERT_EQ(CurrentScreen(), "pack");
    const std::vector<Ferlo::ChapterUI*> rows = ShownChapterRows();
    ASSERT_GT(rows.size(), 3u);
    EXPECT_TRUE(Shown(rows[0]->completeIc));
    EXPECT_TRUE(Shown(rows[1]->startIc));
    for (size_t i = 2; i < rows.size(); ++i) {
        EXPECT_TRUE(Shown(rows[i]->lockIc)) << "chapter row " << i;
        EXPECT_FALSE(Shown(rows[i]->startIc) || Shown(rows[i]->completeIc)) << "chapter row " << i;
    }

    // A completed level replays without points, bonus or progress; only its coin cells pay again.
    h->Tap(rows[0]->GetGameObject());
    h->StepSeconds(1);
    ASSERT_EQ(CurrentScreen(), "level");
    Ferlo::LevelPrev* second = nullptr;
    for (Ferlo::LevelPrev* tile : h->GetScene().FindObjectsOfType<Ferlo::LevelPrev>()) {
        if (tile->GetGameObject().ActiveInHierarchy() && tile->titleText->GetText() == "LEVEL 2") {
            second = tile;
        }
    }
    ASSERT_NE(second, nullptr);
    h->Tap(second->GetGameObject());
    h->StepSeconds(1);
    ASSERT_EQ(CurrentScreen(), "game");
    ASSERT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, 2);
    expectedCoins += 10 * CoinCells();
    FormAllWords();
    h->StepSeconds(5);
    ASSERT_TRUE(PopupShowing());
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 5);
    EXPECT_EQ(Controller().GamePoints, expectedPoints);
    EXPECT_EQ(Controller().Coins, expectedCoins);

    // An orderly quit and a new start: home offers the next level and the coins are as they were.
    Quit();
    ASSERT_TRUE(std::filesystem::exists(data / "save.json"));
    h = std::make_unique<engine::Harness>();
    Start(data);
    h->StepSeconds(1);
    EXPECT_EQ(CurrentScreen(), "main");
    EXPECT_EQ(ButtonText(game->ScreenParts().playButton), "PLAY LEVEL 6");
    EXPECT_EQ(Controller().Coins, expectedCoins);
    EXPECT_EQ(game->ScreenParts().coinManager->coinsAmount->GetText(), std::to_string(expectedCoins));
}

}  // namespace
}  // namespace e2e
