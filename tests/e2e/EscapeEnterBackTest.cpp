// Escape, Enter and BACK do what the player sees offered: they call off what waits, press a dialog's default
// only once it is there to read, and leave a finished level with a way on.
#include <string>

#include "PlayerFlowFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "game/Popup/PopupIds.h"

namespace e2e {
namespace {

using Ferlo::PopupIds;
using Key = engine::Input::Key;

// Drives levels through taps, key presses and typed words, then reads the outcome back from the
// controller, the popups and the current screen. The tests start from saved progress and open a
// level before touching it, because the helpers here read the level in play. Pauses between input
// and check give popups and overlays time to settle; where a test is about timing, the length of
// the pause is part of what it checks.
class EscapeEnterBackTest : public PlayerFlowFixture {
  protected:
    Ferlo::LevelFinishPop& Complete() { return *game->ScreenParts().levelComplete; }
    int LevelNumber() { return Controller().CurrentActiveLevel->levelData->GameLevelNumber; }
    const scene::HintButton& Hint(scene::GameScreen::HintKind kind) { return game->Game().hints[kind]; }
    // A control without a CanvasGroup counts as interactable. Only the group found on the control
    // itself is consulted, so one on a parent would go unnoticed.
    bool Interactable(const engine::GameObject& control) {
        const auto* group = control.GetComponent<engine::CanvasGroup>();
        return !group || group->Interactable();
    }
};

// Covers both ways to call the hint off, then shows that the same Escape leaves the level once no
// hint is waiting.
TEST_F(EscapeEnterBackTest, EscapeOrASecondTapCallsATargetedHintOff) {
    StartWithProgress(1);
    Play();
    engine::GameObject& button = Hint(scene::GameScreen::Targeted).button->GetGameObject();
    TapAndSettle(button);
    ASSERT_TRUE(Controller().PlayerTargetHintFlag);
    h->PressBack();
    h->StepSeconds(0.6f);
    EXPECT_FALSE(Controller().PlayerTargetHintFlag);
    EXPECT_FALSE(game->Game().targetHintOverlay->ActiveSelf()) << "the note stayed";
    EXPECT_EQ(Screen(), "game") << "Escape left the level instead";

    TapAndSettle(button);
    ASSERT_TRUE(Controller().PlayerTargetHintFlag);
    TapAndSettle(button);
    EXPECT_FALSE(Controller().PlayerTargetHintFlag);
    // Read after both hints were called off, so the comparison at the end covers leaving the level
    // only.
    const int coins = Controller().Coins;
    h->PressBack();
    h->StepSeconds(1);
    EXPECT_EQ(Screen(), "main") << "with nothing to call off, Escape leaves the level";
    EXPECT_EQ(Controller().Coins, coins);
}

// However the popup is closed, the finished board stays, its play controls faded and disabled and the next
// level on offer.
TEST_F(EscapeEnterBackTest, BackAndEscapeOnTheCompletedLevelAgreeAndLeaveAWayOn) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "BACK");
        // Each pass gets a fresh game, so the second way of closing starts from the same progress
        // and not from the level the first pass reached.
        Quit();
        h = std::make_unique<engine::Harness>();
        StartWithProgress(1);
        Play();
        FormAllWords();
        ASSERT_TRUE(StepUntil([&] { return Complete().IsShowing(); }, 3));
        // The popup reports itself as showing before it has finished opening, hence the extra
        // second before it is closed.
        h->StepSeconds(1);
        if (byEscape) {
            h->PressBack();
        } else {
            h->Tap(*Descendant(Complete().GetGameObject(), "BackButton"));
        }
        h->StepSeconds(1);
        ASSERT_FALSE(Complete().IsShowing());
        EXPECT_EQ(Screen(), "game");
        for (const scene::HintButton& hint : game->Game().hints) {
            EXPECT_FALSE(Interactable(hint.button->GetGameObject())) << hint.button->GetGameObject().Name();
        }
        engine::Button& next = *game->Game().finishedBoardNextButton;
        ASSERT_TRUE(next.GetGameObject().ActiveInHierarchy());
        // Progress 1 puts level 2 in play, so the level on offer is 3.
        EXPECT_EQ(ButtonText(next), "PLAY LEVEL 3");
        Screenshot(byEscape ? "finished_board_after_escape" : "finished_board_after_back");
        TapAndSettle(next.GetGameObject());
        EXPECT_EQ(LevelNumber(), 3);
        // Moving on must undo the finished state: the offer disappears and the hints work again.
        EXPECT_FALSE(next.GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(Interactable(Hint(scene::GameScreen::Single).button->GetGameObject()));
    }
}

// Typed quickly, the Enter after the last word comes while the popup opens: it must not play on unseen.
TEST_F(EscapeEnterBackTest, EnterPressesThePopupsDefaultOnlyOnceItHasOpened) {
    StartWithProgress(1);
    Play();
    const Ferlo::CurrentLevel& level = *Controller().CurrentActiveLevel;
    const auto& words = level.levelData->Words();
    // Stops one short of the end: with three words, indices 0 and 1 are formed here and the last
    // is left for the keyboard.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        Form(words[i].Word);
        h->StepSeconds(0.3f);
    }
    h->Type(words.back().Word);
    h->PressKey(Key::Enter);
    ASSERT_TRUE(StepUntil([&] { return Complete().IsShowing(); }, 3));
    // Sent as soon as the popup reports itself as showing; two frames later the popup must still
    // be up and level 2 still current.
    h->PressKey(Key::Enter);
    h->Step(2);
    EXPECT_TRUE(Complete().IsShowing());
    EXPECT_EQ(LevelNumber(), 2);
    // After a second the popup is open, and the same key now moves on to level 3.
    h->StepSeconds(1);
    h->PressKey(Key::Enter);
    h->StepSeconds(0.5f);
    EXPECT_EQ(LevelNumber(), 3);
}

TEST_F(EscapeEnterBackTest, EnterAnswersNotEnoughCoins) {
    StartWithProgress(1, "[]", 0);
    Play();
    TapAndSettle(Hint(scene::GameScreen::Single).button->GetGameObject());
    Ferlo::Popup& notEnough = Pop(PopupIds::NotEnoughCoins);
    // Confirms that the hint could not be paid for; without this popup the Enter below would prove
    // nothing.
    ASSERT_TRUE(notEnough.IsShowing());
    h->PressKey(Key::Enter);
    h->StepSeconds(0.6f);
    EXPECT_FALSE(notEnough.IsShowing());
}

TEST_F(EscapeEnterBackTest, ClosingADefinitionFromAListReturnsToTheList) {
    StartWithProgress(1);
    Play();
    // The list needs a found word, or there would be no chip to tap.
    Form(Controller().CurrentActiveLevel->levelData->Words()[0].Word);
    h->StepSeconds(0.5f);
    TapAndSettle(game->Game().foundWordsButton->GetGameObject());
    auto& found = dynamic_cast<Ferlo::FoundWordsNotePop&>(Pop(PopupIds::FoundWords));
    ASSERT_TRUE(found.IsShowing());
    engine::GameObject* chip = nullptr;
    // Inactive children are skipped, and the last active one is kept.
    for (const auto& child : found.wordContainer->GetGameObject().Children()) {
        if (child->ActiveSelf()) {
            chip = child.get();
        }
    }
    ASSERT_NE(chip, nullptr);
    TapAndSettle(*chip);
    ASSERT_TRUE(Pop(PopupIds::Dictionary).IsShowing());
    // The list hides while the definition is up, so seeing it at the end proves that it was shown
    // again.
    EXPECT_FALSE(found.IsShowing());
    h->PressBack();
    h->StepSeconds(0.6f);
    EXPECT_FALSE(Pop(PopupIds::Dictionary).IsShowing());
    EXPECT_TRUE(found.IsShowing()) << "the definition went back to the game, not the list";
}

}  // namespace
}  // namespace e2e
