/*
 * Plays the built scene with simulated keys, taps and drags, then checks the wheel's selection,
 * the pill above it, the popups and the stored preferences. Each test begins on the home screen,
 * where SetUp() leaves it, and calls Play() once it needs the wheel. Time moves only when the
 * harness steps it, so the helpers step after their input to let fades and screen changes finish
 * before anything is read. Settings are switched from the home screen through the real popup, so
 * the tests cover the path from switch to preference to behaviour.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Input.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/InfoBanner.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Popup/SetPop.h"
#include "game/Theme/ThemeManager.h"
#include "game/Theme/ThemeTemplateBehaviour.h"
#include "game/UI/DrawLine.h"
#include "game/UI/ScreensManager.h"
#include "game/UI/ToggleSwitch.h"
#include "game/Utils/PreferenceKeys.h"

namespace e2e {
namespace {

using engine::Input;
using Ferlo::PopupIds;
using Key = Input::Key;

// A desktop player on level 1 (letters W, O, N; words WON, OWN, NOW) who plays by keyboard, by taps, or with
// motion reduced, through the engine's input only.
class PlayYourWayTest : public GameSceneFixture {
  protected:
    // The guides are marked before Start(), so the game finds them done when it comes up.
    void SetUp() override {
        MarkGuidesDone();
        Start();
        h->StepSeconds(1);
    }

    // These accessors look the objects up on each call and dereference them unchecked, so they may
    // be used only after Start().
    Ferlo::GamePlayController& Controller() { return *Ferlo::GamePlayController::Instance(); }
    Ferlo::LettersCircle& Wheel() { return *Controller().lettersWheel; }
    Ferlo::SelectLetter& Pill() { return *Controller().choosedLetters; }
    // A hidden pill reads as empty, whatever its label still holds.
    std::string PillText() {
        return Pill().lettersObj->ActiveInHierarchy() ? Pill().selectTxt->GetText() : std::string();
    }
    // A reference into the current level's save data: it follows words found later, but must be
    // fetched again once another level is active.
    const std::vector<std::string>& Found() {
        return Controller().CurrentActiveLevel->levelSaveData->foundWords;
    }
    std::string Screen() { return Ferlo::ScreensManager::Instance()->CurrentScreenId(); }
    Ferlo::Popup* Pop(const char* id) { return Ferlo::PopsManager::Instance()->GetPopById(id); }
    std::string Notice() { return Controller().noticeBanner->info->GetText(); }

    void TapAndSettle(const engine::GameObject& object) {
        h->Tap(object);
        h->StepSeconds(0.6f);
    }
    // A failed assertion leaves this helper, not the test that called it; the same holds for
    // TapSwitch().
    void Play() {
        TapAndSettle(game->ScreenParts().playButton->GetGameObject());
        ASSERT_EQ(Screen(), "game");
    }
    void Press(Key key) {
        h->PressKey(key);
        h->StepSeconds(0.5f);
    }
    // Turns a switch of the settings popup to the other side by tapping that half of its track.
    void TapSwitch(engine::Handle<Ferlo::ToggleSwitch> Ferlo::SetPop::*which) {
        TapAndSettle(game->ScreenParts().settingsButton->GetGameObject());
        auto& settings = *dynamic_cast<Ferlo::SetPop*>(Pop(PopupIds::Settings));
        ASSERT_TRUE(settings.IsShowing());
        Ferlo::ToggleSwitch& toggle = *(settings.*which);
        const engine::RectTransform& track = *toggle.toggleArea;
        // Aims at the half opposite to the present state. On a track 100 wide, a switch that is on
        // is tapped 30 left of the centre, 20 from the end.
        const float side = toggle.IsOn ? -0.3f : 0.3f;
        h->Tap(track.LocalToScreen(track.GetRect().Center() + engine::Vector2{track.Width() * side, 0}));
        h->StepSeconds(0.4f);
        Press(Key::Enter);  // the popup's default button closes it
        ASSERT_FALSE(settings.IsShowing());
    }
    // The fallback of -1 tells a setting that was never stored from one stored as 0.
    int Stored(const char* key) { return h->GetScene().Service<engine::Preferences>().GetInt(key, -1); }
};

TEST_F(PlayYourWayTest, TheKeyboardPlaysALevelAsADragWould) {
    Play();
    h->Type("WO");
    EXPECT_EQ(Wheel().MakeSelectWord(), "WO");
    EXPECT_EQ(PillText(), "WO");
    // One point per letter: with no pointer down, the line has no loose end to follow it.
    EXPECT_EQ(Wheel().line->LinePoints().size(), 2u) << "the line runs through the typed letters";
    EXPECT_EQ(Wheel().letterCount, 2) << "the next selection sound is the third";

    // Letters the wheel does not have, or has no more of, are ignored; Backspace takes the last one back.
    h->Type("xwo");
    // The wheel has no X, and its single W and single O are already in the word.
    EXPECT_EQ(Wheel().MakeSelectWord(), "WO");
    Press(Key::Backspace);
    EXPECT_EQ(Wheel().MakeSelectWord(), "W");
    Press(Key::Backspace);
    // One press more than there are letters: Backspace with nothing selected must do no harm.
    Press(Key::Backspace);
    EXPECT_EQ(Wheel().MakeSelectWord(), "");
    EXPECT_EQ(PillText(), "") << "no empty pill is left behind";

    // Lower case on purpose: the word is found as "WON" all the same.
    h->Type("won");
    Press(Key::Enter);
    EXPECT_EQ(Found(), (std::vector<std::string>{"WON"}));
    EXPECT_FALSE(Wheel().HasSelection());

    // Space shuffles; a shuffle starts a half-typed word afresh.
    std::vector<engine::Vector2> before;
    // Positions are noted before the shuffle, to compare with afterwards.
    for (const auto& box : Wheel().letterUIs) {
        before.push_back(box->Transform().AnchoredPosition());
    }
    h->Type("O");
    Press(Key::Space);
    EXPECT_FALSE(Wheel().HasSelection());
    // Compares the first letter alone, so it relies on the shuffle moving that one.
    EXPECT_NE(Wheel().letterUIs[0]->Transform().AnchoredPosition(), before[0]);

    // WON is found already, so these two complete the level and bring up its popup.
    for (const char* word : {"OWN", "NOW"}) {
        h->Type(word);
        Press(Key::Enter);
    }
    // Polls with a limit of 10 seconds, since the popup follows the last word after a delay.
    ASSERT_TRUE(StepUntil([&] { return Pop(PopupIds::LevelComplete)->IsShowing(); }, 10));
    // The keys now belong to the popup: letters select nothing behind it, Enter plays the next level.
    h->StepSeconds(3);
    h->Type("W");
    EXPECT_FALSE(Wheel().HasSelection());
    Press(Key::Enter);
    EXPECT_TRUE(
        StepUntil([&] { return Controller().CurrentActiveLevel->levelData->GameLevelNumber == 2; }, 10));
}

TEST_F(PlayYourWayTest, KeysGoToTheTopPopupOnlyAndComeBackWhenItCloses) {
    Play();
    auto& pops = *Ferlo::PopsManager::Instance();
    // Opened directly through the manager to stack two popups; the second must take the keys while
    // the first stays open beneath it.
    pops.ShowPop(PopupIds::Settings);
    h->StepSeconds(0.6f);
    pops.ShowPop(PopupIds::FoundWords);
    h->StepSeconds(0.6f);
    // A whole valid word, typed with both popups open, must not reach the wheel.
    h->Type("WON");
    EXPECT_FALSE(Wheel().HasSelection());
    Press(Key::Enter);
    EXPECT_FALSE(Pop(PopupIds::FoundWords)->IsShowing());
    EXPECT_TRUE(Pop(PopupIds::Settings)->IsShowing()) << "one Enter answers one dialog";
    Press(Key::Enter);
    EXPECT_FALSE(Pop(PopupIds::Settings)->IsShowing());
    // The same word now counts, which shows that the keys are back with the wheel and that the
    // earlier typing left nothing selected.
    h->Type("WON");
    Press(Key::Enter);
    EXPECT_EQ(Found(), (std::vector<std::string>{"WON"}));
}

TEST_F(PlayYourWayTest, EscapeOnTheHomeScreenAsksBeforeQuitting) {
    auto& app = h->GetScene().Service<engine::Application>();
    ASSERT_EQ(Screen(), "main");
    h->PressBack();
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_EQ(Notice(), Ferlo::ScreensManager::QuitNotice);
    h->StepSeconds(0.3f);
    Screenshot("quit_notice");
    // Too late: the question is asked again.
    h->StepSeconds(2.5f);
    // About 2.8 seconds after the first press, which is past the time allowed, so this press asks
    // again instead of quitting.
    h->PressBack();
    EXPECT_FALSE(app.QuitRequested());
    h->StepSeconds(1.5f);
    // About 1.5 seconds after the second question, still in time, so this press quits. The two
    // waits bracket the limit: changing it beyond either one fails the test.
    h->PressBack();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(PlayYourWayTest, TapToSelectBuildsTheWordLetterByLetter) {
    EXPECT_EQ(Stored(Ferlo::PreferenceKeys::TapToSelect), -1) << "off until the player turns it on";
    TapSwitch(&Ferlo::SetPop::tapSwitch);
    EXPECT_EQ(Stored(Ferlo::PreferenceKeys::TapToSelect), 1);
    // Opened once more just for the picture; Enter closes it so that Play() can reach its button.
    TapAndSettle(game->ScreenParts().settingsButton->GetGameObject());
    Screenshot("settings_popup_tap_on");
    Press(Key::Enter);
    Play();

    // Finds the letter by its label and takes the first match, which is enough because the three
    // letters of this level differ. FAIL() returns from the lambda, not from the test.
    auto tapLetter = [&](char letter) {
        for (const auto& box : Wheel().letterUIs) {
            if (box->letterText->GetText() == std::string(1, letter)) {
                h->Tap(box->GetGameObject());
                h->Step(3);
                return;
            }
        }
        FAIL() << letter << " is not on the wheel";
    };
    for (char letter : std::string("WON")) {
        tapLetter(letter);
    }
    EXPECT_EQ(Wheel().MakeSelectWord(), "WON") << "lifting the finger submits nothing";
    EXPECT_EQ(PillText(), "WON");
    tapLetter('W');  // selected, not the last: nothing
    EXPECT_EQ(Wheel().MakeSelectWord(), "WON");
    tapLetter('N');  // the last letter again submits
    h->StepSeconds(0.5f);
    EXPECT_EQ(Found(), (std::vector<std::string>{"WON"}));

    // A new word right after a submitted one also shows that the selection was cleared.
    for (char letter : std::string("OWN")) {
        tapLetter(letter);
    }
    h->Tap(*Pill().lettersObj);  // or the pill
    h->StepSeconds(0.5f);
    EXPECT_EQ(Found(), (std::vector<std::string>{"WON", "OWN"}));
}

// With tap to select the mouse has every way a finger has: a drag still forms a word, a tap on the letter
// before the last takes the last back, and a tap beside the letters or away from the wheel drops the word.
TEST_F(PlayYourWayTest, TapToSelectStillDragsAndTakesLettersBack) {
    TapSwitch(&Ferlo::SetPop::tapSwitch);
    Play();
    // Returns a reference, so FAIL(), which returns nothing, cannot be used. ADD_FAILURE() records
    // the failure and the wheel's own object stands in as the result.
    auto box = [&](char letter) -> engine::GameObject& {
        for (const auto& b : Wheel().letterUIs) {
            if (b->letterText->GetText() == std::string(1, letter)) {
                return b->GetGameObject();
            }
        }
        ADD_FAILURE() << letter << " is not on the wheel";
        return Wheel().GetGameObject();
    };
    h->DragThrough({box('W'), box('O'), box('N')});
    h->StepSeconds(0.5f);
    EXPECT_EQ(Found(), (std::vector<std::string>{"WON"}))
        << "a drag in tap mode selected only its first letter";

    // The order matters: with N, O, W selected, O is the letter before the last, so tapping it
    // drops W and leaves "NO".
    for (char letter : std::string("NOW")) {
        h->Tap(box(letter));
        h->Step(3);
    }
    ASSERT_EQ(Wheel().MakeSelectWord(), "NOW");
    h->Tap(box('O'));  // the letter before the last
    h->Step(3);
    EXPECT_EQ(Wheel().MakeSelectWord(), "NO");
    EXPECT_EQ(PillText(), "NO");
    h->Tap(Wheel().GetGameObject());  // the wheel's centre, beside every letter
    h->Step(3);
    EXPECT_FALSE(Wheel().HasSelection());
    EXPECT_EQ(PillText(), "");

    // Selects one letter again, so that the tap away from the wheel has something to drop.
    h->Tap(box('O'));
    h->Step(3);
    ASSERT_EQ(Wheel().MakeSelectWord(), "O");
    const engine::RectTransform& board = Controller().wordBoardGrid->Transform();
    // 0.48 of the height from the centre is just inside the board's edge: on a board 500 high, 240
    // from the centre and 10 from the edge.
    h->Tap(board.LocalToScreen(board.GetRect().Center() + engine::Vector2{0, board.Height() * 0.48f}));
    h->Step(3);
    EXPECT_FALSE(Wheel().HasSelection()) << "a tap away from the wheel kept the word";
    // NOW, NO and O were dropped without being submitted, so the dragged word is still the one
    // found.
    EXPECT_EQ(Found(), (std::vector<std::string>{"WON"}));
}

TEST_F(PlayYourWayTest, ReducedMotionStopsDecorationsAndStreaksAndShortensFades) {
    auto& themes = *Bramwick::ThemeManager::Instance();
    const auto& list = themes.Themes();
    const auto winter =
        std::find_if(list.begin(), list.end(), [](const auto& t) { return t.name == "Winter"; });
    // Stops here if the theme is gone: the index below would otherwise be that of the list's end.
    ASSERT_NE(winter, list.end());
    themes.SetActiveTheme(int(winter - list.begin()));
    h->StepSeconds(1);
    // Collected once, after the theme is active, and used again after both switches. The lambda
    // reads each holder's object anew, so it sees the present state.
    std::vector<Bramwick::ThemeTemplateBehaviour*> holders =
        h->GetScene().FindObjectsOfType<Bramwick::ThemeTemplateBehaviour>();
    // One visible decoration makes this true, so a false result means that none is left showing.
    auto decorationsShown = [&] {
        return std::any_of(holders.begin(), holders.end(), [](auto* holder) {
            return holder->instantiatedObj && holder->instantiatedObj->ActiveInHierarchy();
        });
    };
    ASSERT_TRUE(decorationsShown());

    TapSwitch(&Ferlo::SetPop::motionSwitch);
    EXPECT_EQ(Stored(Ferlo::PreferenceKeys::ReducedMotion), 1);
    EXPECT_FALSE(decorationsShown());

    // A popup is in place within a fifth of its usual fade.
    auto& pops = *Ferlo::PopsManager::Instance();
    Ferlo::Popup& settings = *Pop(PopupIds::Settings);
    pops.ShowPop(PopupIds::Settings);
    // A quarter of the usual time is a little more than the fifth allowed: with a duration of 0.4
    // seconds the fade may take 0.08 and is checked at 0.1.
    h->StepSeconds(settings.animDuration * 0.25f);
    EXPECT_FLOAT_EQ(settings.GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    // Closes the popup, which would otherwise lie over the play button.
    Press(Key::Enter);

    // Words found in a row still make a streak, without particles; the rules are the same.
    Play();
    // Two of the three words make the streak; the third is left out so that the level does not
    // complete.
    for (const char* word : {"WON", "OWN"}) {
        h->Type(word);
        Press(Key::Enter);
    }
    EXPECT_EQ(Found().size(), 2u);
    EXPECT_EQ(Controller().findingWordsCount, 2);
    EXPECT_FALSE(Controller().lianXuFindingPartical->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Controller().floatDotPartical->IsPlaying());

    // Back to the home screen, where TapSwitch() is used throughout.
    h->PressBack();
    h->StepSeconds(1);
    TapSwitch(&Ferlo::SetPop::motionSwitch);
    // Stored as 0, not removed, which would read as -1.
    EXPECT_EQ(Stored(Ferlo::PreferenceKeys::ReducedMotion), 0);
    // The decorations return without the theme being chosen again.
    EXPECT_TRUE(decorationsShown());
}

}  // namespace
}  // namespace e2e
