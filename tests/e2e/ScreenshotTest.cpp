#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Math.h"
#include "engine/fx/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Effect/HintEffect.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Manager/SelectLetter.h"
#include "game/Manager/WordBoardList.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/Popup.h"
#include "game/Theme/ThemeManager.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/DrawLine.h"
#include "game/UI/GameUIController.h"
#include "game/UI/LetterBox.h"
#include "game/UI/LevelPrev.h"
#include "game/UI/ScreensManager.h"
#include "scene/AutoplayPlan.h"

namespace e2e {
namespace {

using testsupport::GamePicture;
using testsupport::ScreenPicture;
using Rgb = ScreenPicture::Rgb;

// The game as a player sees it at the moments worth looking at. Each picture is kept as a PNG for a person
// to look at, and checked for what it must show: where a thing is comes from its rect transform, so the
// checks follow the layout.
class ScreenshotTest : public GameSceneFixture {
  protected:
    Ferlo::GamePlayController& Controller() const { return *Ferlo::GamePlayController::Instance(); }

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

    // The wheel letters that spell `word`, in order.
    std::vector<Ferlo::LetterBox*> Letters(const std::string& word) const {
        std::vector<Ferlo::LetterBox*> letters;
        for (int index :
             scene::AutoplayPlan::LetterPath(Controller().CurrentActiveLevel->levelData->LetterStr(), word)) {
            letters.push_back(Controller().lettersWheel->letterUIs[size_t(index)].Get());
        }
        EXPECT_EQ(letters.size(), word.size()) << word;
        return letters;
    }
    // Their screen centres.
    std::vector<engine::Harness::Point> Path(const std::string& word) const {
        std::vector<engine::Harness::Point> points;
        for (Ferlo::LetterBox* letter : Letters(word)) {
            points.emplace_back(letter->GetGameObject());
        }
        return points;
    }
    // The board cells of a target word, on whichever board the level uses.
    std::vector<Ferlo::GridBlock*> Cells(const Ferlo::WordInfo& word) const {
        if (Controller().CurrentActiveLevel->levelData->LevelBoardType() == Ferlo::LevelInfo::Type::List) {
            return Controller().wordBoardList->MakeGridCells(word);
        }
        return Controller().wordBoardGrid->MakeGridCells(word);
    }

    // The light face of the top bar's settings button, above its icon.
    engine::Vector2 SettingsButtonFace() const {
        return ScreenPicture::PointIn(game->ScreenParts().settingsButton->GetGameObject(), 0.5f, 0.9f);
    }
};

TEST_F(ScreenshotTest, HomeThenLevelOne) {
    Start();
    h->StepSeconds(1.0f);
    const GamePicture home = Screenshot("home");
    auto& ui = *Ferlo::GameUIController::Instance();
    home.ExpectButton(game->ScreenParts().playButton->GetGameObject(), ui.playBtnText->GetGameObject(),
                      ScreenPicture::White);

    h->Tap(game->ScreenParts().playButton->GetGameObject());
    h->StepSeconds(1.0f);
    const GamePicture level = Screenshot("level1");
    // The wheel: a light disc with the level's letters, dark, on it.
    const Ferlo::LettersCircle& wheel = *Controller().lettersWheel;
    EXPECT_GT(level.At(engine::Harness::CenterOf(wheel.GetGameObject())).Brightness(), 200);
    ASSERT_EQ(wheel.letterUIs.size(), 3u);
    for (const auto& letter : wheel.letterUIs) {
        level.ExpectLetter(*letter, false);
    }
    // A fresh board: every cell blank, a gold coin on each coin cell.
    int coins = 0;
    for (const Ferlo::WordInfo& word : Controller().CurrentActiveLevel->levelData->Words()) {
        for (Ferlo::GridBlock* cell : Cells(word)) {
            level.ExpectBlank(*cell);
            if (cell->HasCoin) {
                ++coins;
                const Rgb gold = level.At(*cell->coinObj);
                EXPECT_TRUE(gold.r > 200 && gold.r - gold.b > 80)
                    << "coin on " << cell->Row << "," << cell->Col << ": " << gold;
            }
        }
    }
    EXPECT_GT(coins, 0);
}

// The selection screens after the first chapter, and the level-complete popup of its last level caught
// while it counts up.
TEST_F(ScreenshotTest, SelectionScreensAndLevelComplete) {
    Start();
    auto& controller = Controller();
    h->StepSeconds(1.0f);
    h->Tap(game->ScreenParts().playButton->GetGameObject());
    h->StepSeconds(1.0f);
    std::optional<GamePicture> beforeThePopup;
    for (int level = 1; level <= 5; ++level) {
        if (level == 5) {
            beforeThePopup.emplace(h->Render());
        }
        PassGuides();
        FormAllWords();
        ASSERT_EQ(controller.LastCompletedLevelNumber, level);
        h->StepSeconds(level == 5 ? 1.6f : 3.0f);
        if (level == 5) {
            const GamePicture popup = Screenshot("level_complete");
            const Ferlo::LevelFinishPop& pop = *game->ScreenParts().levelComplete;
            popup.ExpectPopupOver(*beforeThePopup, *pop.GetGameObject().Find("Panel"),
                                  {SettingsButtonFace()});
            popup.ExpectButton(*game->PlayNextButton(), pop.nextLevelBtnTxt->GetGameObject(),
                               ScreenPicture::White);
            // The chapter bar has filled part of the way: its fill in its colour over the track.
            const engine::Slider& bar = *pop.chapterScheduleSlider;
            const Rgb fill = popup.At(bar.FillRect()->GetGameObject(), 0.5f, 0.5f);
            EXPECT_LT(fill.Brightness(), 200) << "the bar's fill: " << fill;
            h->StepSeconds(3.0f);
        }
        h->Tap(*game->PlayNextButton());
        h->StepSeconds(1.0f);
    }
    h->PressBack();
    h->StepSeconds(1.0f);
    h->Tap(game->ScreenParts().levelsButton->GetGameObject());
    h->StepSeconds(1.0f);
    const GamePicture packs = Screenshot("pack_list");
    // The first chapter done, the second next, the third locked: each row says so with its icon.
    std::vector<Ferlo::ChapterUI*> rows;
    for (Ferlo::ChapterUI* row : h->GetScene().FindObjectsOfType<Ferlo::ChapterUI>()) {
        if (row->GetGameObject().ActiveInHierarchy()) {
            rows.push_back(row);
        }
    }
    ASSERT_GT(rows.size(), 2u);
    packs.ExpectChapterRow(*rows[0], GamePicture::Chapter::Completed);
    packs.ExpectChapterRow(*rows[1], GamePicture::Chapter::Next);
    packs.ExpectChapterRow(*rows[2], GamePicture::Chapter::Locked);

    // The second chapter: its first level next to play, the others locked.
    h->Tap(rows[1]->GetGameObject());
    h->StepSeconds(1.0f);
    const GamePicture levels = Screenshot("level_list");
    std::vector<Ferlo::LevelPrev*> tiles;
    for (const auto& object : Ferlo::GameUIController::Instance()->levelItemUIPool->InstantiatedObjects()) {
        if (object && object->ActiveSelf()) {
            tiles.push_back(object->GetComponent<Ferlo::LevelPrev>());
        }
    }
    ASSERT_GT(tiles.size(), 1u);
    levels.ExpectLevelTile(*tiles[0], true);
    levels.ExpectLevelTile(*tiles[1], false);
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
    const GamePicture before(h->Render());
    h->Tap(h->Find("MultiHintButton"));
    h->StepSeconds(1.0f);
    const GamePicture popup = Screenshot("not_enough_coins");
    const engine::GameObject& panel =
        *Ferlo::PopsManager::Instance()->GetPopById("not_enough_coins")->GetGameObject().Find("Panel");
    popup.ExpectPopupOver(
        before, panel,
        {SettingsButtonFace(), engine::Harness::CenterOf(controller.lettersWheel->GetGameObject())});
    const engine::GameObject& ok = *panel.Find("OkButton");
    popup.ExpectButton(ok, ok, ScreenPicture::White);
}

TEST_F(ScreenshotTest, SixLetterGridMidDrag) {
    auto& controller = Begin(91);
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    ASSERT_GE(words.size(), 3u);
    h->DragThrough(Path(words[0].Word));
    h->DragThrough(Path(words[2].Word));
    h->StepSeconds(1.5f);
    // The finger is down, has crossed all but the last letter of a long word and moves on towards the middle
    // of the wheel, where no letter is, the line trailing after it.
    const auto path = Path(words.back().Word);
    h->Press(path[0]);
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        h->Drag(path[i]);
    }
    const engine::Vector2 before = path[path.size() - 2].Screen();
    const engine::Vector2 finger = engine::Vector2::Lerp(
        before, engine::Harness::CenterOf(controller.lettersWheel->GetGameObject()), 0.6f);
    h->Drag(finger);
    const GamePicture picture = Screenshot("grid6_mid_drag");
    h->Release();

    // The words found are on the board; a word not found shows none of its own letters.
    std::vector<Ferlo::GridBlock*> revealed;
    for (const Ferlo::WordInfo* word : {&words[0], &words[2]}) {
        for (Ferlo::GridBlock* cell : Cells(*word)) {
            picture.ExpectRevealed(*cell);
            revealed.push_back(cell);
        }
    }
    for (Ferlo::GridBlock* cell : Cells(words[1])) {
        if (std::find(revealed.begin(), revealed.end(), cell) == revealed.end()) {
            picture.ExpectBlank(*cell);
        }
    }
    // The letters crossed are selected, the last one is not yet; the line joins them and trails to the
    // finger.
    const std::vector<Ferlo::LetterBox*> letters = Letters(words.back().Word);
    for (size_t i = 0; i < letters.size(); ++i) {
        picture.ExpectLetter(*letters[i], i + 1 < letters.size());
    }
    const Rgb line = Rgb::Of(controller.lettersWheel->line->Color());
    picture.ExpectLine(GamePicture::EdgeOf(*letters[0], path[1].Screen()),
                       GamePicture::EdgeOf(*letters[1], path[0].Screen()), line);
    picture.ExpectLine(GamePicture::EdgeOf(*letters[letters.size() - 2], finger), finger, line);
    // The chosen letters so far, white in their pill.
    const Ferlo::SelectLetter& chosen = *controller.choosedLetters;
    EXPECT_EQ(chosen.selectTxt->GetText(), words.back().Word.substr(0, words.back().Word.size() - 1));
    picture.ExpectButton(chosen.bg->GetGameObject(), chosen.selectTxt->GetGameObject(), ScreenPicture::White);
}

TEST_F(ScreenshotTest, ListLevel) {
    auto& controller = Begin(30);
    ASSERT_EQ(controller.CurrentActiveLevel->levelData->LevelBoardType(), Ferlo::LevelInfo::Type::List);
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    h->DragThrough(Path(words[1].Word));
    h->StepSeconds(1.5f);
    const GamePicture picture = Screenshot("list_level30");
    for (size_t w = 0; w < words.size(); ++w) {
        for (Ferlo::GridBlock* cell : Cells(words[w])) {
            if (w == 1) {
                picture.ExpectRevealed(*cell);
            } else {
                picture.ExpectBlank(*cell);
            }
        }
    }
}

TEST_F(ScreenshotTest, TargetedHintCellTap) {
    auto& controller = Begin(91);
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    Ferlo::GridBlock* cell = controller.wordBoardGrid->GetWordCellByIndex(words[1], 1);
    ASSERT_NE(cell, nullptr);
    auto& ui = *Ferlo::GameUIController::Instance();
    const GamePicture idle(h->Render());
    idle.ExpectBlank(*cell);

    h->Tap(h->Find("TargetHintButton"));
    h->Step();
    // Armed: the button's icon lights up and the banner asks for a cell.
    const GamePicture armed = Screenshot("target_hint_armed");
    const engine::GameObject& icon = ui.hintChooseIcon->GetGameObject();
    EXPECT_FALSE(ScreenPicture::Near(armed.At(icon), idle.At(icon), 30))
        << idle.At(icon) << " -> " << armed.At(icon);
    EXPECT_GT(armed.Share(*ui.hintChooseOverlay, ScreenPicture::White), 0.02f) << "the banner's words";
    EXPECT_LT(idle.Share(*ui.hintChooseOverlay, ScreenPicture::White), 0.005f);

    h->Tap(cell->GetGameObject());
    h->StepSeconds(0.4f);
    // A bright star flies to the cell, which is still blank.
    const GamePicture flying = Screenshot("target_hint_flying");
    ASSERT_FALSE(controller.hintParticals.empty());
    const engine::Vector3 star = controller.hintParticals[0]->Position();
    EXPECT_GT(flying.At(engine::Vector2{star.x, star.y}).Brightness(), 200) << flying.At({star.x, star.y});
    const engine::Vector2 centre = engine::Harness::CenterOf(cell->GetGameObject());
    EXPECT_GT(engine::Vector2::Distance({star.x, star.y}, centre),
              engine::Vector2::Distance(centre, ScreenPicture::PointIn(cell->GetGameObject(), 1, 0.5f)))
        << "still on its way";
    flying.ExpectBlank(*cell);

    h->StepSeconds(0.5f);
    const GamePicture landed = Screenshot("target_hint_landed");
    landed.ExpectRevealed(*cell);
}

// The theme list and its offer, then the game screen in every theme with a word found and one being formed,
// to judge whether each background is calm enough to play over.
TEST_F(ScreenshotTest, ThemeListAndTheGameInEveryTheme) {
    Start();
    h->StepSeconds(1.0f);
    h->Tap(h->Find("ThemesButton"));
    h->StepSeconds(1.0f);
    Screenshot("themes");
    h->Tap(*h->Find("Canvas/Screens/ThemeScreen/Scroll/Content").Children()[2]);
    h->StepSeconds(1.0f);
    Screenshot("unlock_theme");
    h->PressBack();
    h->PressBack();
    h->StepSeconds(1.0f);

    auto& themes = *Bramwick::ThemeManager::Instance();
    auto& controller = *Ferlo::GamePlayController::Instance();
    ASSERT_TRUE(controller.BeginLevel(91));
    Ferlo::ScreensManager::Instance()->ShowScreen("game");
    h->StepSeconds(1.0f);
    const auto& words = controller.CurrentActiveLevel->levelData->Words();
    h->DragThrough(Path(words[0].Word));
    h->StepSeconds(1.5f);
    for (size_t i = 0; i < themes.Themes().size(); ++i) {
        themes.SetActiveTheme(static_cast<int>(i));
        h->StepSeconds(1.0f);
        const auto path = Path(words[1].Word);
        h->Press(path[0]);
        h->Drag(path[1]);
        SCOPED_TRACE(themes.Themes()[i].name);
        const GamePicture picture = Screenshot("theme_" + themes.Themes()[i].name);
        // Over every background the found word stays plain to see and the rest of the board waits blank.
        for (Ferlo::GridBlock* cell : controller.wordBoardGrid->MakeGridCells(words[0])) {
            picture.ExpectRevealed(*cell);
        }
        h->Release();
        h->StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace e2e
