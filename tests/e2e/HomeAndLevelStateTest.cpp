// What the home screen and a level show against what the game holds, after the ways a player leaves them.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "PlayerFlowFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Manager/SelectLetter.h"
#include "game/Popup/PopupIds.h"
#include "game/UI/ScreensManager.h"
#include "game/Utils/AccessibilitySettings.h"
#include "game/Utils/PreferenceKeys.h"

namespace e2e {
namespace {

using Ferlo::PopupIds;

class HomeAndLevelStateTest : public PlayerFlowFixture {
  protected:
    std::string PlayLabel() { return ButtonText(*game->ScreenParts().playButton); }
    bool CompletePopupShowing() { return game->ScreenParts().levelComplete->IsShowing(); }
    // The banner shrinks away vertically and stays at no height.
    bool NoticeShown() {
        const Ferlo::InfoBanner& banner = *Controller().noticeBanner;
        return banner.GetGameObject().ActiveInHierarchy() && banner.RectT().LocalScale().y > 0.01f;
    }
};

TEST_F(HomeAndLevelStateTest, HomeNamesTheLevelAfterTheOneJustFinished) {
    StartWithProgress(1);
    ASSERT_EQ(PlayLabel(), "PLAY LEVEL 2");
    Play();
    FormAllWords();
    ASSERT_TRUE(StepUntil([&] { return CompletePopupShowing(); }, 3));
    h->StepSeconds(1);
    // Escape closes the popup onto the finished board, and again leaves it for home.
    h->PressBack();
    h->StepSeconds(1);
    h->PressBack();
    h->StepSeconds(1);
    ASSERT_EQ(Screen(), "main");
    EXPECT_EQ(PlayLabel(), "PLAY LEVEL 3");
    Play();
    EXPECT_EQ(Controller().CurrentActiveLevel->levelData->GameLevelNumber, 3);
}

TEST_F(HomeAndLevelStateTest, TheQuitQuestionLeavesWithTheHomeScreen) {
    StartWithProgress(1);
    h->PressBack();
    h->StepSeconds(0.5f);
    ASSERT_EQ(Controller().noticeBanner->info->GetText(), Ferlo::ScreensManager::QuitNotice);
    ASSERT_TRUE(NoticeShown());
    TapAndSettle(game->ScreenParts().levelsButton->GetGameObject());
    ASSERT_EQ(Screen(), "pack");
    h->StepSeconds(3);
    EXPECT_FALSE(NoticeShown()) << "the question stayed over the pack list";
}

// A quit between the last word and its completion leaves every target found in the save, and no progress.
TEST_F(HomeAndLevelStateTest, AFullBoardFromTheSaveCompletesWhenOpened) {
    StartWithProgress(1, R"([{"id":"2","data":{"found_words":["EAT","ATE","TEA"]}}])");
    Play();
    EXPECT_TRUE(StepUntil([&] { return CompletePopupShowing(); }, 3)) << "nothing opened on the full board";
    EXPECT_EQ(Controller().LastCompletedLevelNumber, 2);
    EXPECT_EQ(Controller().GetLevelSavedData("2"), nullptr);
}

TEST_F(HomeAndLevelStateTest, LeavingALevelDropsAHalfTappedWord) {
    StartWithProgress(1);
    Ferlo::AccessibilitySettings::Instance()->SetTapToSelect(true);
    Play();
    const std::string letters = Controller().CurrentActiveLevel->levelData->LetterStr();
    TapLetter(letters[0]);
    TapLetter(letters[1]);
    ASSERT_EQ(Wheel().MakeSelectWord().size(), 2u);
    h->PressBack();
    h->StepSeconds(1);
    ASSERT_EQ(Screen(), "main");
    Play();
    EXPECT_FALSE(Wheel().HasSelection());
    EXPECT_FALSE(Controller().choosedLetters->lettersObj->ActiveInHierarchy()) << "the pill still spelled it";
    EXPECT_TRUE(game->Game().wheel.shuffleButton->GetGameObject().ActiveInHierarchy()) << "shuffle hidden";
}

// Behind the completed level's popup, over its dimming, the completion background glows, fitted clear of the
// unsafe strips and the banner as the game screen's background is; it goes with the popup.
TEST_F(HomeAndLevelStateTest, TheCompletionBackgroundShowsBehindTheLevelCompletePopup) {
    StartWithProgress(1);
    Play();
    FormAllWords();
    ASSERT_TRUE(StepUntil([&] { return CompletePopupShowing(); }, 3));
    h->StepSeconds(1);
    const Ferlo::ScreensManager& screens = *Ferlo::ScreensManager::Instance();
    ASSERT_TRUE(screens.completeBG) << "no completion background";
    const engine::GameObject& background = screens.completeBG->GetGameObject();
    EXPECT_TRUE(background.ActiveInHierarchy());
    const engine::RectTransform& fitted = background.Transform();
    const engine::RectTransform& game = screens.gameBG->Transform();
    EXPECT_NEAR(fitted.OffsetMin().y, game.OffsetMin().y, 0.5f) << "not clear of the banner";
    EXPECT_NEAR(fitted.OffsetMax().y, game.OffsetMax().y, 0.5f);
    Screenshot("level_complete_background");
    h->PressBack();
    h->StepSeconds(1);
    EXPECT_FALSE(background.ActiveInHierarchy());
}

// A small window: the explanation of extra words, shown when the player meets the first one, leaves the word
// it explains in sight.
TEST_F(HomeAndLevelStateTest, TheExtraWordExplanationLeavesTheWordInSight) {
    h = std::make_unique<engine::Harness>(540, 960);
    auto& preferences = h->GetScene().Service<engine::Preferences>();
    // A player who began with the guides and has not met an extra word yet.
    preferences.SetInt(Ferlo::PreferenceKeys::NewUser114, 1);
    StartWithProgress(1);
    WaitForWordList();
    preferences.SetInt(Ferlo::PreferenceKeys::ExtraWordGuide, 0);
    Play();
    Form("ETA");  // an extra word of level 2
    h->StepSeconds(1);
    const Ferlo::SelectLetter& display = *Controller().choosedLetters;
    ASSERT_TRUE(display.hintFindExtraWordTEXT->GetGameObject().ActiveInHierarchy());
    auto screenRect = [](const engine::RectTransform& t) {
        const engine::Vector2 a = t.LocalToScreen({t.GetRect().XMin(), t.GetRect().YMin()});
        const engine::Vector2 b = t.LocalToScreen({t.GetRect().XMax(), t.GetRect().YMax()});
        return std::pair{std::min(a.y, b.y), std::max(a.y, b.y)};
    };
    const auto [panelBottom, panelTop] = screenRect(*display.hintFindExtraWordTEXT);
    const engine::Text* word =
        display.selectTextCopy ? display.selectTextCopy.Get() : display.selectTxt.Get();
    ASSERT_NE(word, nullptr);
    const auto [wordBottom, wordTop] = screenRect(word->Transform());
    EXPECT_TRUE(panelBottom >= wordTop || panelTop <= wordBottom)
        << "the panel (" << panelBottom << " to " << panelTop << ") covers the word (" << wordBottom << " to "
        << wordTop << ")";
    Screenshot("extra_word_explanation_540x960");
}

}  // namespace
}  // namespace e2e
