#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Math.h"
#include "game/Effect/HintEffect.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LettersCircle.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/GameUIController.h"
#include "game/UI/LetterBox.h"
#include "game/UI/ScreensManager.h"
#include "scene/AutoplayPlan.h"

namespace e2e {
namespace {

// The game as a player sees it at the moments worth looking at, written as PNGs for a person to check.
class ScreenshotTest : public GameSceneFixture {
  protected:
    // A level of a player who has been through the guides.
    Ferlo::GamePlayController& Begin(int level) {
        MarkGuidesDone();
        Start();
        auto* controller = Ferlo::GamePlayController::Instance();
        EXPECT_NE(controller, nullptr);
        EXPECT_TRUE(controller->BeginLevel(level));
        Ferlo::ScreensManager::Instance()->ShowScreen("game");
        h->StepSeconds(1.0f);
        return *controller;
    }

    // The screen centres of the wheel letters that spell `word`.
    std::vector<engine::Harness::Point> Path(const std::string& word) {
        auto& controller = *Ferlo::GamePlayController::Instance();
        std::vector<engine::Harness::Point> points;
        for (int index :
             scene::AutoplayPlan::LetterPath(controller.CurrentActiveLevel->levelData->LetterStr(), word)) {
            points.emplace_back(controller.lettersWheel->letterUIs[size_t(index)]->GetGameObject());
        }
        EXPECT_EQ(points.size(), word.size()) << word;
        return points;
    }
};

TEST_F(ScreenshotTest, HomeThenLevelOne) {
    Start();
    h->StepSeconds(1.0f);
    Screenshot("home");
    h->Tap(h->Find("PlayButton"));
    h->StepSeconds(1.0f);
    Screenshot("level1");
}

// The selection screens after the first chapter, and the level-complete popup of its last level caught
// while it counts up.
TEST_F(ScreenshotTest, SelectionScreensAndLevelComplete) {
    Start();
    auto& controller = *Ferlo::GamePlayController::Instance();
    h->StepSeconds(1.0f);
    h->Tap(game->ScreenParts().playButton->GetGameObject());
    h->StepSeconds(1.0f);
    for (int level = 1; level <= 5; ++level) {
        PassGuides();
        FormAllWords();
        ASSERT_EQ(controller.LastCompletedLevelNumber, level);
        h->StepSeconds(level == 5 ? 1.6f : 3.0f);
        if (level == 5) {
            Screenshot("level_complete");
            h->StepSeconds(3.0f);
        }
        h->Tap(*game->PlayNextButton());
        h->StepSeconds(1.0f);
    }
    h->PressBack();
    h->StepSeconds(1.0f);
    h->Tap(game->ScreenParts().levelsButton->GetGameObject());
    h->StepSeconds(1.0f);
    Screenshot("pack_list");
    // The second chapter: its first level next to play, the others locked.
    std::vector<Ferlo::ChapterUI*> rows;
    for (Ferlo::ChapterUI* row : h->GetScene().FindObjectsOfType<Ferlo::ChapterUI>()) {
        if (row->GetGameObject().ActiveInHierarchy()) {
            rows.push_back(row);
        }
    }
    ASSERT_GT(rows.size(), 1u);
    h->Tap(rows[1]->GetGameObject());
    h->StepSeconds(1.0f);
    Screenshot("level_list");
}

// A new player's first four levels, at each step of their guides.
TEST_F(ScreenshotTest, FirstPlayGuides) {
    Start();
    auto& controller = *Ferlo::GamePlayController::Instance();
    h->StepSeconds(1.0f);
    h->Tap(game->ScreenParts().playButton->GetGameObject());
    h->StepSeconds(1.4f);
    Screenshot("guide_swipe_won");
    Form("WON");
    h->StepSeconds(1.5f);
    Screenshot("guide_swipe_own");
    Form("OWN");
    h->StepSeconds(1.5f);
    Screenshot("guide_swipe_now");
    Form("NOW");
    h->StepSeconds(4.0f);
    h->Tap(*game->PlayNextButton());
    h->StepSeconds(1.0f);
    Screenshot("guide_shuffle");
    PassGuides();
    h->StepSeconds(1.0f);
    Screenshot("guide_shuffle_done");
    FormAllWords();
    h->StepSeconds(4.0f);
    h->Tap(*game->PlayNextButton());
    h->StepSeconds(0.8f);
    Screenshot("guide_single_hint_flying");
    h->StepSeconds(2.2f);
    Screenshot("guide_single_hint_offered");
    h->Tap(*controller.lettersWheel->hintFly->singleHintImg);
    h->StepSeconds(1.4f);
    Screenshot("guide_single_hint_going");
    h->StepSeconds(1.2f);
    Screenshot("guide_single_hint_landed");
    h->StepSeconds(1.5f);
    FormAllWords();
    h->StepSeconds(4.0f);
    h->Tap(*game->PlayNextButton());
    h->StepSeconds(3.0f);
    Screenshot("guide_multiple_hint_offered");
    PassGuides();
    h->StepSeconds(0.5f);
    Screenshot("guide_multiple_hint_done");
}

// A chapter of longer levels, every level open: the tiles' letter previews from five to seven letters.
TEST_F(ScreenshotTest, LevelListLetterPreviews) {
    MarkGuidesDone();
    Start();
    auto& controller = *Ferlo::GamePlayController::Instance();
    controller.LastCompletedLevelNumber = 200;
    h->StepSeconds(0.5f);
    Ferlo::GameUIController::Instance()->OnChapterSelected(controller.packInfos[0], 4);
    h->StepSeconds(1.0f);
    Screenshot("level_list_previews");
    Ferlo::GameUIController::Instance()->OnChapterSelected(controller.packInfos[1], 2);
    h->StepSeconds(1.0f);
    Screenshot("level_list_previews_long");
}

TEST_F(ScreenshotTest, NotEnoughCoinsOverTheGame) {
    auto& controller = Begin(91);
    controller.Coins = 5;
    h->Tap(h->Find("MultiHintButton"));
    h->StepSeconds(1.0f);
    Screenshot("not_enough_coins");
}

TEST_F(ScreenshotTest, SixLetterGridMidDrag) {
    auto& controller = Begin(91);
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    ASSERT_GE(words.size(), 3u);
    h->DragThrough(Path(words[0].Word));
    h->DragThrough(Path(words[2].Word));
    h->StepSeconds(1.5f);
    // The finger is down and has crossed all but the last letter of a long word, the line trailing to it.
    const auto path = Path(words.back().Word);
    h->Press(path[0]);
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        h->Drag(path[i]);
    }
    const engine::Vector2 last = path.back().Screen();
    const engine::Vector2 before = path[path.size() - 2].Screen();
    h->Drag(engine::Vector2::Lerp(before, last, 0.5f));
    Screenshot("grid6_mid_drag");
    h->Release();
}

TEST_F(ScreenshotTest, ListLevel) {
    auto& controller = Begin(30);
    ASSERT_EQ(controller.CurrentActiveLevel->levelData->LevelBoardType(), Ferlo::LevelInfo::Type::List);
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    h->DragThrough(Path(words[1].Word));
    h->StepSeconds(1.5f);
    Screenshot("list_level30");
}

TEST_F(ScreenshotTest, TargetedHintCellTap) {
    auto& controller = Begin(91);
    h->Tap(h->Find("TargetHintButton"));
    h->Step();
    Screenshot("target_hint_armed");
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    Ferlo::GridBlock* cell = controller.wordBoardGrid->GetWordCellByIndex(words[1], 1);
    ASSERT_NE(cell, nullptr);
    h->Tap(cell->GetGameObject());
    h->StepSeconds(0.4f);
    Screenshot("target_hint_flying");
    h->StepSeconds(0.5f);
    Screenshot("target_hint_landed");
}

}  // namespace
}  // namespace e2e
